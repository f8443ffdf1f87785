#pragma once

#include "engine/Owner.h"

namespace tavolux {

class LoginManager : public Manager<LoginManager> {
public:
    static constexpr std::string_view PREF_LOGIN = "pref_login_logout";
    static std::string_view GetPlatform() { return "A"; }
    void LoginPanelOnAndOff(bool) {}
};

}  // namespace tavolux
