#pragma once

#include <string>

#include "engine/Owner.h"

namespace tavolux {

// A tile of the waiting room, whose picture rolls like a slot machine until somebody takes the seat.
class MatchMakingProfileRollAnim : private Owner {
public:
    explicit MatchMakingProfileRollAnim(Node tile);

    void StartAnim();
    // Reveals the picture in a flash.
    void StopRollingProfileAnim();
    void ResetProfileDP();
    // Stops the waiting sound too.
    void StopAnim();

    const Node root;
    const Node PlayerProfileObj = root.Child("ProfileParent/ProfileBackImage/ProfileRawImage");
    // Empty while the tile is.
    std::string iUserId;

private:
    void RollStrip();
    void RollStreak();
    void ShowReels(bool shown) const;

    const Node ProfileRollingObj = root.Child("ProfileParent/Rolling_Image");
    const Node WhiteMotionEffectObj = root.Child("ProfileParent/Motion_Image");
    const Node WhiteLightingObj = root.Child("ProfileParent/Lighting_Image");
    // The strip ends on the face it starts with, so one pass joins the next without a seam.
    const float RollingStartPos = root.GetNumber("reelReach");
    const float RollingEndPos = -RollingStartPos;
    // Uneven, so that the tiles do not roll in step.
    double AnimDuration = 0;
    bool IsStopRolling = false;
};

}  // namespace tavolux
