/*
 * Fills the update popup and sends the player out to the store, mail, sharing or the policy page.
 * One popup serves optional updates, forced updates and maintenance: OpenUpdatePanel sets all its
 * parts each time, and GameUpdatePanel then overrides some of them for maintenance. The public
 * actions for leaving go through ClickAndLeave, which plays the click and runs a free function
 * after a short delay.
 */
#include "game/screens/UiManager.h"

#include <algorithm>
#include <array>

#include "engine/Log.h"
#include "engine/Text.h"
#include "game/account/APIManager.h"
#include "game/account/PluginWrapper.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/SoundsManager.h"
#include "game/screens/StackManager.h"
#include "platform/Device.h"

namespace tavolux {
namespace {

// Lets the click be heard before another app takes over.
constexpr double kLeaveDelay = 0.1;
constexpr std::string_view kYesButton = "BG/Yes_Button";
constexpr std::string_view kNoButton = "BG/No_Button";
// With two buttons, "yes" moves left to make room for "no"; alone it stands in the middle at x 0.
constexpr Vec2 kYesBesideNo{-100, -80};
constexpr Vec2 kYesAlone{0, -80};

// The titles come in English from the configuration's reader; each has a translation of its own.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kTitleKeys{
    {{"Update", "STR_Update_Title"},
     {"Force Update", "STR_Update_Forced_Title"},
     {"Under Maintenance", "STR_Update_Maintenance_Title"}}};

// The match is exact, case included. A title without an entry is shown as it came rather than
// dropped.
std::string TitleText(std::string_view title) {
    const auto* entry = std::ranges::find(kTitleKeys, title, &decltype(kTitleKeys)::value_type::first);
    return entry == kTitleKeys.end() ? std::string(title) : Localized(entry->second);
}

void SetButton(const Node& button, std::string_view labelKey, Node::Handler handler) {
    button.Child("Label").SetText(Localized(labelKey));
    button.OnTap(std::move(handler));
}

void InvokeRateUs() {
    // Every platform other than iphone gets android_URL, including desktop when the call comes
    // through RateUs.
    const bool iphone = Device::instance->platform == Platform::iphone;
    Device::instance->OpenUrl(iphone ? UiManager::ios_URL : UiManager::android_URL);
}

void InvokeUpDateButton() {
    // Takes the panel off the stack without calling SetPopupOpen as CancleUpdateButton does. On
    // desktop nothing follows, since the links lead to mobile stores.
    StackManager::instance->Pop(UiManager::instance->updatePanel);
    if (Device::instance->platform != Platform::desktop) InvokeRateUs();
}

void InvokeShareApp() {
    // On other platforms the tap ends with the click sound. The shared text carries both store
    // links, because the receiver may use either system.
    if (Device::instance->platform != Platform::android) return;
    PluginWrapper::instance->ShareText(
        "", Concat(UiManager::gameName, "\n\nEnjoy the ", UiManager::gameName,
                   " board game.\n \nDownload And Play. \nFor Android : \n", UiManager::android_URL,
                   " \n\nFor iOS : \n", UiManager::ios_URL));
}

void InvokeSupportMail() {
    // The user's _id goes into the subject, and device model, system and app version into the
    // body, so that support can place the message without asking.
    PluginWrapper::instance->sendEmail(UiManager::support_Email,
                                       Concat(UiManager::gameName, " : ", CurrentUser()._id),
                                       Concat(Device::Model(), " - ", Device::OperatingSystem(), " - ",
                                              Device::AppVersion(), "\n\n Write From Here : \n\n"));
}

void InvokePolicyOpen() {
    Device::instance->OpenUrl(UiManager::policy_URL);
}

}  // namespace

void UiManager::GameUpdatePanel(std::string_view title, std::string_view _upDateNote,
                                bool isUnderMaintenance) {
    // Must run first: it writes the update picture, labels and handlers that the maintenance lines
    // replace. In the other order they would be overwritten. The "no" button keeps its handler and
    // gets only a new label.
    OpenUpdatePanel(title, _upDateNote, false);
    if (!isUnderMaintenance) return;

    updatePanel.Child("BG/IMG_Picture").SetImage("items/maintenance.svg");
    SetButton(updatePanel.Child(kYesButton), "STR_Update_Quit_Button", [] { Device::instance->Quit(); });
    updatePanel.Child(kNoButton).Child("Label").SetText(Localized("TMP_Globle_Close_Button"));
}

void UiManager::ForceGameUpDateNote(std::string_view title, std::string_view _upDateNote) {
    OpenUpdatePanel(title, _upDateNote, true);
}

void UiManager::OpenUpdatePanel(std::string_view title, std::string_view note, bool forced) {
    // AllPanelFalse reads this flag to leave a forced panel on screen. It is set on every opening,
    // so an optional update after a forced one can be hidden again.
    isUpdateForced = forced;
    SetPopupOpen(updatePanel, true);
    updatePanel.Child("BG/Title/TMP_Heading_Update").SetText(TitleText(title));
    updatePanel.Child("BG/TMP_Update_Text").SetText(note);
    updatePanel.Child("BG/IMG_Picture").SetImage("items/update.svg");

    const Node yes = updatePanel.Child(kYesButton);
    // Set in both cases, because the panel may still have the position from an earlier opening of
    // the other kind.
    yes.SetPosition(forced ? kYesAlone : kYesBesideNo);
    SetButton(yes, "STR_Update_Now_Button", [this] { UpDateButton(); });
    const Node no = updatePanel.Child(kNoButton);
    no.SetActive(!forced);
    SetButton(no, "STR_Update_Later_Button", [this] { CancleUpdateButton(); });
}

void UiManager::UpDateButton() {
    ClickAndLeave(InvokeUpDateButton);
}

void UiManager::CancleUpdateButton() {
    SoundsManager::UIButtonClickSound();
    SetPopupOpen(updatePanel, false);
}

void UiManager::RateUs() {
    ClickAndLeave(InvokeRateUs);
}

void UiManager::ShareApp() {
    ClickAndLeave(InvokeShareApp);
}

void UiManager::SupportMail() {
    Log("SendSupportEmail");
    ClickAndLeave(InvokeSupportMail);
}

void UiManager::PolicyOpen() {
    ClickAndLeave(InvokePolicyOpen);
}

// The function is moved into the timer and runs after this method has returned, so it must not
// refer to the caller's locals. The timer is not kept, so a departure once begun is not called
// off.
void UiManager::ClickAndLeave(std::function<void()> leave) {
    SoundsManager::UIButtonClickSound();
    After(kLeaveDelay, std::move(leave));
}

}  // namespace tavolux
