#pragma once

#include "engine/Owner.h"
#include "engine/Scene.h"

namespace tavolux {

inline constexpr double kSpinnerTurnTime = 1.5;

// The busy overlay. One hide ends it, however often it was shown.
class ProgressbarManager : public Manager<ProgressbarManager> {
public:
    void ProgressbarAnimationStartStop(bool flag, std::string_view message);

    const Node progressbarPanel = Scene::Find("Progressbar_Panel");
};

// Shows the overlay with the localized text of a key.
void ShowBusy(std::string_view key = "STR_MSG_Loading_Text");
void HideBusy();

}  // namespace tavolux
