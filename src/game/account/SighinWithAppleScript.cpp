/*
 * Answers the Apple button with the privacy check and a log line, and hands the two credential
 * queries to the platform, whose answers come back in callbacks and are only logged.
 */
#include "game/account/SighinWithAppleScript.h"

#include <array>

#include "engine/Log.h"
#include "game/account/LoginManager.h"
#include "game/online/MultiPlayerManager.h"
#include "platform/AppleSignIn.h"

namespace tavolux {
namespace {

// By `AppleCredentialState`.
constexpr std::array<std::string_view, 4> kCredentialStates = {
    "User ID is still valid", "User ID was revoked", "User ID was not found", "Something went wrong"};

}  // namespace

void SighinWithAppleScript::SignInWithAppleMethod() {
    if (!LoginManager::instance->RequirePrivacyPolicy()) return;
    Log("Sign in with Apple => ", MultiPlayerManager::IsNetConnected() ? "not available" : "no network");
}

void SighinWithAppleScript::QuickLoginWithAppleMethod() {
    AppleSignIn::instance->QuickLogin(
        [](bool found) { Log(found ? "Quick login found a credential" : "Quick login failed"); });
}

void SighinWithAppleScript::CheckCredentialForLogin(std::string_view userId) {
    AppleSignIn::instance->GetCredentialState(userId, [](AppleCredentialState state) {
        // The state's number is the index, so the texts must stay in the order of the enum; `at`
        // throws for a number past the last text instead of reading beyond the array.
        Log(kCredentialStates.at(static_cast<std::size_t>(state)));
    });
}

}  // namespace tavolux
