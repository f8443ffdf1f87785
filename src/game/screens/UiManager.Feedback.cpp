/*
 * Shows and clears the messages of the interface: a popup with title and text, a toast, and a
 * banner over the board. Toast and banner hide themselves through a timer kept in a field, so a
 * newer message stops the older timer before it starts its own. The popup has no timer and closes
 * when it is called with an empty message. AllPanelFalse empties the StackManager's stack when a
 * new screen takes over.
 */
#include "game/screens/UiManager.h"

#include "engine/Log.h"
#include "game/online/ChatManager.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/SoundsManager.h"
#include "game/screens/StackManager.h"

namespace tavolux {
namespace {

constexpr std::string_view kToastText = "IMG_Bg/TMP_Coustom_Toast_Msg";
constexpr std::string_view kCenterBanner = "Board_Parent/CanvasWorldSpace/CenterTextParentImage";
constexpr std::string_view kCenterText = "TMP_GamePlay_Center_Info_Text";
constexpr double kCenterTextTime = 2;

}  // namespace

void UiManager::MessagePanelOnOff(std::string_view titalMessage, std::string_view message, bool isButtonTrue,
                                  std::string_view WitchPlaceToOpenPanel) {
    Log("WitchPlaceToOpenPanel => ", WitchPlaceToOpenPanel);
    const bool open = !message.empty();
    messagePanel.Child("BG/Title/TMP_Heading_Message").SetText(open ? titalMessage : "");
    messagePanel.Child("BG/TMP_Message_Text").SetText(message);
    if (open) Log("Message panel text box text => ", message);
    if (open && isButtonTrue) {
        messagePanel.Child("BG/Close_Button").OnTap(WithClick([this] {
            MessagePanelOnOff("", "", false, "message panel");
        }));
    }
    SetPopupOpen(messagePanel, open);
}

void ShowError(std::string_view message, std::string_view callerTag) {
    UiManager::instance->MessagePanelOnOff(Localized("STR_MSG_Opps_Title"), message, true, callerTag);
}

void UiManager::ShowCoustomToastMsg(std::string_view _strMessage, float _wait) {
    // Comes before the empty check so that clearing the toast by hand also cancels its pending
    // timer.
    storeCoustionTostCoroutine.Stop();
    if (_strMessage.empty()) return OffCoustomToastMsg();

    pnlCoustomToast.Show();
    pnlCoustomToast.Child(kToastText).SetText(_strMessage);
    storeCoustionTostCoroutine = After(_wait, [this] { OffCoustomToastMsg(); });
}

void UiManager::OffCoustomToastMsg() const {
    pnlCoustomToast.Hide();
    pnlCoustomToast.Child(kToastText).SetText("");
}

void UiManager::SetTextToBoards(std::string_view message) {
    Log(message);
    const Node banner = gamePlayScreen.Child(kCenterBanner);
    banner.Show();
    banner.Child(kCenterText).SetText(message);
    // Without this stop, a banner set halfway through the previous one's time would be blanked by
    // the old timer after half of its own.
    centerTextCleaning.Stop();
    centerTextCleaning = After(kCenterTextTime, [this] { CleanTextBoard(); });
}

void UiManager::CleanTextBoard() const {
    const Node banner = gamePlayScreen.Child(kCenterBanner);
    banner.Hide();
    banner.Child(kCenterText).SetText("");
}

void UiManager::AllPanelFalse() const {
    StackManager& panels = *StackManager::instance;
    for (Node top = panels.Peek(); top.IsAlive(); top = panels.Peek()) {
        // Decides visibility alone: panels that stay are popped below like the others, so they
        // remain on screen without being on the stack. An optional update is hidden, a forced one
        // is not.
        const bool stays = top == messagePanel || (top == updatePanel && isUpdateForced);
        if (top == chatPanel) {
            ChatManager::instance->SlideOut();
        } else if (!stays) {
            top.Hide();
        }
        // Runs for every panel, because the loop ends when Peek no longer gives a live node.
        panels.Pop(top);
    }
}

}  // namespace tavolux
