#pragma once

#include <string_view>

#include "engine/Owner.h"
#include "engine/Scene.h"

namespace tavolux {

// The login panels, and every sign-in up to its request.
class LoginManager : public Manager<LoginManager> {
public:
    // Holds one of `ConstanKeys::LoginTypeKey`.
    static constexpr std::string_view PREF_LOGIN = "pref_login_logout";

    LoginManager();

    // The `platform` header of every request.
    static std::string_view GetPlatform();
    static bool CheckIsUserLoginOrNot();

    // Refreshes the stored token or, without one, opens the login panel.
    void LoginStart() const;
    void LoginPanelOnAndOff(bool flag) const;
    void ConformGuestLoginPanel(bool flag) const;
    // Shows and binds this platform's one of a panel's two account buttons.
    void OfferAccountSignIn(const Node& googleButton, const Node& appleButton) const;

    void GuestLogin() const;
    void GoogleLogin() const;
    static void Logout();

    static void PolicyCheck();
    bool CheckPrivacyPolicy() const;
    // The same, and asks the player to accept the policy if he has not.
    bool RequirePrivacyPolicy() const;

    const Node loginPanel = Scene::Find("Login_Panel");
    const Node conformGuestLoginPanel = Scene::Find("ConformGuestLogin_Panel");

private:
    // Tells the player what stands in the way.
    bool MaySignIn() const;
    // The first steps of both sign-in buttons; false when the sign-in must not go on.
    bool BeginSignIn() const;
};

}  // namespace tavolux
