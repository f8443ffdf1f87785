/*
 * Runs the login panel, the confirmation for guests and the logout, and leaves the sign-in itself
 * to the API, Google and Apple classes. LoginStart refreshes a stored token or, without one, opens
 * the panel. Guest and Google sign-in both pass through BeginSignIn, which checks the connection
 * and the privacy policy and puts up the busy overlay. From there, whoever carries on the sign-in
 * must take the overlay down when it ends.
 */
#include "game/account/LoginManager.h"

#include "engine/Log.h"
#include "game/account/APIManager.h"
#include "game/account/FirebaseManager.h"
#include "game/account/SighinWithAppleScript.h"
#include "game/online/MultiPlayerManager.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/ProgressbarManager.h"
#include "game/screens/SoundsManager.h"
#include "game/screens/UiManager.h"
#include "platform/Device.h"
#include "platform/PreferenceStore.h"

namespace tavolux {
namespace {

constexpr std::string_view kCallerTag = "Login Manager guest";

bool IsIphone() {
    return Device::instance->platform == Platform::iphone;
}

}  // namespace

LoginManager::LoginManager() {
    // Written only when absent, so that an earlier login survives a restart.
    if (!PreferenceStore::HasKey(PREF_LOGIN))
        PreferenceStore::SetString(PREF_LOGIN, ConstanKeys::LoginTypeKey::LOGOUT);
}

std::string_view LoginManager::GetPlatform() {
    if (IsIphone()) return "I";
    return Device::instance->platform == Platform::android ? "A" : "Desktop";
}

// Judges by the stored token and not by PREF_LOGIN, so removing the token is what makes a player
// count as signed out.
bool LoginManager::CheckIsUserLoginOrNot() {
    return PreferenceStore::HasKey(ConstanKeys::PREF_AUTH_TOKEN);
}

void LoginManager::LoginStart() const {
    if (CheckIsUserLoginOrNot()) {
        APIManager::instance->RefreshTokenApi();
    } else {
        LoginPanelOnAndOff(true);
    }
}

void LoginManager::LoginPanelOnAndOff(bool flag) const {
    loginPanel.SetActive(flag);
    if (!flag) return;

    OfferAccountSignIn(loginPanel.Child("GoogleLogin_Button"), loginPanel.Child("AppleLogin_Button"));
    // Checked this early because the confirmation covers the privacy toggle.
    loginPanel.Child("Guest_Button").OnTap([this] {
        if (MaySignIn()) ConformGuestLoginPanel(true);
    });
    loginPanel.Child("Privacy_Toggle").OnTap(SoundsManager::UIButtonClickSound);
    loginPanel.Child("Policy_Button").OnTap(PolicyCheck);
    HideBusy();
}

void LoginManager::ConformGuestLoginPanel(bool flag) const {
    const Node& panel = conformGuestLoginPanel;
    UiManager::instance->SetPopupOpen(panel, flag);
    if (!flag) return;

    // Only opening clicks here. The close buttons bring their own click through WithClick, and
    // BeginSignIn has already played one before it closes the panel.
    SoundsManager::UIButtonClickSound();
    panel.Child("BG/Title/TMP_Heading_Login_Confirmation").SetActive(!IsIphone());
    panel.Child("BG/Title/TMP_Heading_Login_ConfirmationApple").SetActive(IsIphone());
    OfferAccountSignIn(panel.Child("BG/GoogleLogin_Button"), panel.Child("BG/AppleLogin_Button"));
    panel.Child("BG/Guest_Button").OnTap([this] { GuestLogin(); });
    OnTap(panel, {"BG/Close_Button", "EmptyBlack_Button"},
          WithClick([this] { ConformGuestLoginPanel(false); }));
}

// Shows one of the two buttons: Apple on an iPhone, Google on everything else. Both panels use it,
// so they cannot offer different choices.
void LoginManager::OfferAccountSignIn(const Node& googleButton, const Node& appleButton) const {
    googleButton.SetActive(!IsIphone());
    googleButton.OnTap([this] { GoogleLogin(); });
    appleButton.SetActive(IsIphone());
    appleButton.OnTap(SighinWithAppleScript::SignInWithAppleMethod);
}

void LoginManager::GuestLogin() const {
    if (BeginSignIn()) APIManager::instance->GuestLoginApi();
}

void LoginManager::GoogleLogin() const {
    if (BeginSignIn()) FirebaseManager::instance->GoogleSignInClick();
}

void LoginManager::Logout() {
    SoundsManager::UIButtonClickSound();
    // Checked before anything is cleared, so a player without a connection stays signed in with
    // the screen intact.
    if (!MultiPlayerManager::instance->CheckUseInternetConnectionAndSocketConnection(true)) return;
    ShowBusy();
    UiManager::instance->ResetUserHeaderData();
    UiManager::instance->AllPanelFalse();
    APIManager::instance->LogoutApi();
}

void LoginManager::PolicyCheck() {
    UiManager::instance->PolicyOpen();
}

bool LoginManager::CheckPrivacyPolicy() const {
    // Whoever is signed in accepted it then, and cannot reach the toggle any more.
    const bool accepted = CheckIsUserLoginOrNot() || loginPanel.Child("Privacy_Toggle").IsOn();
    Log("Privacy policy accepted => ", std::boolalpha, accepted);
    return accepted;
}

bool LoginManager::RequirePrivacyPolicy() const {
    if (CheckPrivacyPolicy()) return true;
    ShowError(Localized("STR_MSG_Pls_Read_Privacy_Policy"), kCallerTag);
    return false;
}

// Asks for the connection first, so an offline player sees one message and not two. The failing
// check has shown its error by the time this returns false, so callers just stop.
bool LoginManager::MaySignIn() const {
    if (MultiPlayerManager::IsNetConnected()) return RequirePrivacyPolicy();
    ShowError(Localized("STR_MSG_CheckInternet"), kCallerTag);
    return false;
}

bool LoginManager::BeginSignIn() const {
    SoundsManager::UIButtonClickSound();
    // Repeated although the guest button has checked already, because the connection can drop
    // while the confirmation is open.
    if (!MaySignIn()) return false;
    ShowBusy();
    ConformGuestLoginPanel(false);
    return true;
}

}  // namespace tavolux
