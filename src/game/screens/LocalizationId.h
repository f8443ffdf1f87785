#pragma once

#include "engine/Node.h"
#include "game/screens/LocalizationManager.h"

namespace tavolux {

// The marker of a label whose own name is its key; the scene sets it with `localized: true`.
struct LocalizationId {
    static bool IsOn(const Node& node) { return node.Has("localized") && node.GetFlag("localized"); }

    void SetLocalizeValueOfString(std::string_view nameOfTextComponent) const {
        label.SetText(Localized(nameOfTextComponent));
    }

    Node label;
};

}  // namespace tavolux
