/*
 * Shows the user's refer code, shares it as a text, and opens a second panel for entering a code.
 * Only opening the first panel checks the connection; the second is reached from there and hands
 * its input to ReferSubmitCode.
 */
#include "game/screens/UiManager.h"

#include "engine/Text.h"
#include "game/account/APIManager.h"
#include "game/account/PluginWrapper.h"
#include "game/online/MultiPlayerManager.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/SoundsManager.h"

namespace tavolux {

void UiManager::ReferAndEarnPanelOpen(bool flag) {
    SoundsManager::UIButtonClickSound();
    // The check applies to opening alone, so the panel can still be closed after the connection is
    // lost.
    if (flag && !MultiPlayerManager::instance->CheckUseInternetConnectionAndSocketConnection(true)) return;

    const Node code = referAndEarnPanel.Child("BG/CodePanel/BG/CodeBg/TMP_ReferAndEarn_YourCode_Text");
    code.SetText(CurrentUser().sReferCode);
    referAndEarnPanel.Child("BG/Close_Button").OnTap([this] { ReferAndEarnPanelOpen(false); });
    // The lambda holds the label, not its text, so what is shared is the code shown at the moment
    // of the tap.
    referAndEarnPanel.Child("BG/Share_Button").OnTap(WithClick([code] { ReferCodeShare(code.Text()); }));
    referAndEarnPanel.Child("BG/EnterCode_Button").OnTap([this] { ReferCodeEnterPanelOpen(true); });
    SetPopupOpen(referAndEarnPanel, flag);
}

void UiManager::ReferCodeShare(std::string_view code) {
    PluginWrapper::instance->ShareText(
        "",
        Concat(gameName, "\n\nEnjoy the ", gameName, " board game.\n\nDownload And Play. \nFor Android : \n",
               android_URL, " \n\nFor iOS : \n", ios_URL, " \n\n Refer Code : ", code));
}

void UiManager::ReferCodeEnterPanelOpen(bool flag) {
    SoundsManager::UIButtonClickSound();
    const Node input = referCodeEnterPanel.Child("BG/Panel/TMP_ReferralCode_InputField");
    // Runs on opening and on closing alike, so a code typed earlier does not come back.
    input.SetText("");
    referCodeEnterPanel.Child("BG/Close_Button").OnTap([this] { ReferCodeEnterPanelOpen(false); });
    referCodeEnterPanel.Child("BG/Panel/Submit_Button").OnTap([this, input] {
        ReferSubmitCode(input.Text());
    });
    SetPopupOpen(referCodeEnterPanel, flag);
}

// An empty code brings up a message and leaves the entry panel open, so the user can type one and
// submit again.
void UiManager::ReferSubmitCode(std::string_view refCode) {
    if (refCode.empty()) {
        MessagePanelOnOff(Localized("STR_MSG_Opps_Title"), Localized("STR_MSG_EnterReferCode"), true,
                          "UiManager refer code");
    } else {
        // The server has no request that takes a code.
        ReferCodeEnterPanelOpen(false);
    }
}

}  // namespace tavolux
