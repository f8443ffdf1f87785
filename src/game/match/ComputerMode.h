#pragma once

#include "engine/Scene.h"
#include "game/match/SetUpPanel.h"

namespace tavolux {

// The panel that sets up a match against the computer.
class ComputerMode : public Singleton<ComputerMode>, public SetUpPanel {
public:
    static inline ComputerMode* const& instince = instance;

    ComputerMode() : SetUpPanel(Scene::Find("Computer_Panel")) {}

    void Open() const;
    void ColorSelect(int colorNumber) const;
    void TwoPlayer() const;
    void FourPlayer() const;
    // Two or four; any other size is ignored.
    void SetPlayer(int size) const;
    void ResetComputerMoad() const;
    void StartGame() const { StartMatch(); }
    void Back() const;

    const Node& compureSelection = panel;
};

}  // namespace tavolux
