#pragma once

#include "engine/Owner.h"

namespace tavolux {

class MatchMakingManager : public Manager<MatchMakingManager> {
public:
    void PublicRoomMatchMakingProfileSet();
    void StartGameButtonTrueFalse(bool flag);
    void SinglePlayerProfileReset(std::string_view iUserId);
    void ResetAllProfiles();
    void StartGamePlay();

    bool isPlayerMatchMaking = false;
    bool isAdmin = false;
};

}  // namespace tavolux
