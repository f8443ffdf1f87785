#pragma once

#include <functional>
#include <string_view>

#include "engine/Singleton.h"

namespace tavolux {

enum class AppleCredentialState { authorized, revoked, notFound, error };

// Apple's credential manager. Callbacks run once, on the main thread, and never inside the call.
class AppleSignIn : public Singleton<AppleSignIn> {
public:
    virtual ~AppleSignIn() = default;

    // Looks for a credential that the player has granted before, without asking him.
    virtual void QuickLogin(std::function<void(bool found)> onResult) = 0;
    virtual void GetCredentialState(std::string_view userId,
                                    std::function<void(AppleCredentialState)> onResult) = 0;
};

}  // namespace tavolux
