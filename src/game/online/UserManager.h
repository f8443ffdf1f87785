#pragma once

#include <string_view>

#include "engine/Owner.h"
#include "engine/Scene.h"

namespace tavolux {

struct Question {
    std::string_view titleKey;
    std::string_view messageKey;
    std::string_view yesKey = "TMP_Globle_Yes_Button";
    std::string_view noKey = "TMP_Globle_No_Button";
    std::string_view art;
    // Yes destroys something, and looks like it.
    bool destructive = false;
};

// What the player does with other players and with the account. One source file per topic.
class UserManager : public Manager<UserManager> {
public:
    // --- Confirmation ---
    // Opens the shared yes/no dialog. Either answer closes it, Yes before it runs `onYes`.
    void Ask(const Question& question, Node::Handler onYes) const;
    void CloseQuestion() const;

    const Node conformationPanel = Scene::Find("Confirmation_Panel");
};

}  // namespace tavolux
