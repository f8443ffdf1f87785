#pragma once

#include <string_view>

namespace tavolux {

// Sign in with Apple. It is not wired through: nothing obtains a credential, so the button ends with its
// checks.
class SighinWithAppleScript {
public:
    static void SignInWithAppleMethod();

    // Both only log what the credential manager knows.
    static void QuickLoginWithAppleMethod();
    static void CheckCredentialForLogin(std::string_view userId);
};

}  // namespace tavolux
