#pragma once

#include "engine/Scene.h"
#include "game/match/SetUpPanel.h"

namespace tavolux {

// The panel that sets up a pass-and-play match.
class LocalMode : public Singleton<LocalMode>, public SetUpPanel {
public:
    static inline LocalMode* const& instince = instance;

    LocalMode() : SetUpPanel(Scene::Find("Local_Panel")) {}

    void Open() const;
    void TwoPlayer() const { ChooseSize(2); }
    void ThreePlayer() const { ChooseSize(3); }
    void FourPlayer() const { ChooseSize(4); }
    // Stores the seat count, and marks it and the name rows that play.
    void SetInputFild(int size) const;
    void ResetLocalMode() const { SetInputFild(2); }
    void StartGame() const;
    void Back() const;

    const Node& localSelection = panel;

private:
    void ChooseSize(int size) const;
};

}  // namespace tavolux
