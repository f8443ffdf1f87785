#pragma once

#include "engine/Owner.h"

namespace tavolux {

// A gift in flight. Its picture goes with it.
class MovableGiftObjScript : Owner {
public:
    explicit MovableGiftObjScript(double soundDelay) : SoundDelayValue(soundDelay) {}
    ~MovableGiftObjScript() { gift.Destroy(); }

    void StartToMoveGift(const Node& object, int GiftIndex, int PlayerProfileIndex);

    int receiver = 0;

private:
    const double SoundDelayValue;
    Node gift;
};

}  // namespace tavolux
