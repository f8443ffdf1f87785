#include "game/online/UserManager.h"

#include "game/screens/LocalizationManager.h"
#include "game/screens/SoundsManager.h"
#include "game/screens/UiManager.h"

namespace tavolux {

void UserManager::Ask(const Question& question, Node::Handler onYes) const {
    UiManager::instance->SetPopupOpen(conformationPanel, true);
    conformationPanel.Child("BG/Title/TMP_Heading_Confirmation").SetText(Localized(question.titleKey));
    conformationPanel.Child("BG/TMP_Globle_AreYouSure_Text").SetText(Localized(question.messageKey));
    conformationPanel.Child("BG/IMG_Picture").SetImage(question.art);

    const Node yes = conformationPanel.Child("BG/Yes_Button");
    if (!question.yesKey.empty()) yes.Child("TMP_Globle_Yes_Button").SetText(Localized(question.yesKey));
    yes.Set("destructive", question.destructive);
    yes.OnTap(WithClick([this, onYes = std::move(onYes)] {
        ConformationRejectButton();
        onYes();
    }));
    const Node no = conformationPanel.Child("BG/No_Button");
    if (!question.noKey.empty()) no.Child("TMP_Globle_No_Button").SetText(Localized(question.noKey));
    no.OnTap(WithClick([this] { ConformationRejectButton(); }));
}

void UserManager::ConformationRejectButton() const {
    UiManager::instance->SetPopupOpen(conformationPanel, false);
}

}  // namespace tavolux
