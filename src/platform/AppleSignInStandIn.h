#pragma once

#include "engine/Owner.h"
#include "platform/AppleSignIn.h"

namespace tavolux {

// A device with one credential in the state `credential`, whoever asks.
class AppleSignInStandIn : public AppleSignIn, private Owner {
public:
    void QuickLogin(std::function<void(bool found)> onResult) override {
        After(0, [this, onResult = std::move(onResult)] {
            onResult(credential == AppleCredentialState::authorized);
        });
    }
    void GetCredentialState(std::string_view /*userId*/,
                            std::function<void(AppleCredentialState)> onResult) override {
        After(0, [this, onResult = std::move(onResult)] { onResult(credential); });
    }

    AppleCredentialState credential = AppleCredentialState::notFound;
};

}  // namespace tavolux
