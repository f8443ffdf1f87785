/*
 * Runs the one yes/no dialog that several questions share. `Ask` fills in the texts and binds both
 * buttons anew, so the latest question replaces whatever the dialog held before.
 */
#include "game/online/UserManager.h"

#include "game/screens/LocalizationManager.h"
#include "game/screens/SoundsManager.h"
#include "game/screens/UiManager.h"

namespace tavolux {

void UserManager::Ask(const Question& question, Node::Handler onYes, Node::Handler onNo) const {
    UiManager::instance->SetPopupOpen(conformationPanel, true);
    conformationPanel.Child("BG/Title/TMP_Heading_Confirmation").SetText(Localized(question.titleKey));
    conformationPanel.Child("BG/TMP_Globle_AreYouSure_Text").SetText(Localized(question.messageKey));
    conformationPanel.Child("BG/IMG_Picture").SetImage(question.art);

    // Copies `clicks`, since `question` is a reference that may be gone by the time a button is
    // pressed.
    const auto answer = [this, clicks = question.clicks](Node::Handler then) {
        Node::Handler handler = [this, then = std::move(then)] {
            // Closing comes first so that a handler can open the dialog again for another question
            // without having it shut afterwards. An empty handler just closes it.
            CloseQuestion();
            if (then) then();
        };
        return clicks ? WithClick(std::move(handler)) : handler;
    };
    const Node yes = conformationPanel.Child("BG/Yes_Button");
    if (!question.yesKey.empty()) yes.Child("TMP_Globle_Yes_Button").SetText(Localized(question.yesKey));
    // Set for every question, or the look of a destructive one would stay on for the next.
    yes.Set("destructive", question.destructive);
    yes.OnTap(answer(std::move(onYes)));
    const Node no = conformationPanel.Child("BG/No_Button");
    if (!question.noKey.empty()) no.Child("TMP_Globle_No_Button").SetText(Localized(question.noKey));
    no.OnTap(answer(std::move(onNo)));
}

void UserManager::AskToLeave(Node::Handler onYes) const {
    // `kLeaveForChallenge` has `clicks` off because `ConformationRejectButton` plays the sound
    // itself; with it on, No would click twice.
    Ask(kLeaveForChallenge, std::move(onYes), [this] { ConformationRejectButton(); });
}

void UserManager::CloseQuestion() const {
    UiManager::instance->SetPopupOpen(conformationPanel, false);
}

void UserManager::ConformationRejectButton() const {
    SoundsManager::UIButtonClickSound();
    CloseQuestion();
}

}  // namespace tavolux
