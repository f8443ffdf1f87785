#pragma once

#include <string>

#include "engine/Owner.h"
#include "engine/Scene.h"
#include "platform/GoogleSignIn.h"

namespace tavolux {

// Asks for a name instead of an account, and has the development server issue that name's token.
class GoogleSignInStandIn : public GoogleSignIn, private Owner {
public:
    explicit GoogleSignInStandIn(const std::string& server);

    void SignIn(std::string_view webClientId, Callback onResult) override;

private:
    void RequestToken(const std::string& name, const Callback& onResult);

    const Node sheet = Scene::Find("GoogleSignIn_Sheet");
    std::string url;
};

}  // namespace tavolux
