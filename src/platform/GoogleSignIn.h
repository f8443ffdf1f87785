#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Singleton.h"

namespace tavolux {

struct GoogleSignInResult {
    // What the game server accepts as proof; empty when the player cancelled or a step failed.
    std::string idToken;
    std::string displayName;
    // Why there is no token, for the log.
    std::string reason;
};

// Lets the player pick a Google account, and trades it for a fresh token of the authentication service.
class GoogleSignIn : public Singleton<GoogleSignIn> {
public:
    using Callback = std::function<void(const GoogleSignInResult&)>;

    virtual ~GoogleSignIn() = default;

    // The callback runs once, on the main thread, and never inside the call.
    virtual void SignIn(std::string_view webClientId, Callback onResult) = 0;
};

}  // namespace tavolux
