#pragma once

#include <string>

#include "engine/Audio.h"
#include "engine/Owner.h"

namespace tavolux {

// A gift's large animation. Its picture and its sound go with it.
class AnimationAutoDestroy : Owner {
public:
    explicit AnimationAutoDestroy(const Node& object);
    ~AnimationAutoDestroy() { animation.Destroy(); }

    void PlaySound(std::string clip, double delay);
    // Leaves the gift on the seat's button once the animation is over.
    void DestoryGiftAnimationObj(int GiftIndex, int PlayerProfileIndex);

    int CurrentGiftIndex = 0;
    int CurrentPlayerProfileIndex = 0;

private:
    static constexpr double CurrentAnimationClip = 2.5;

    void StartToSetGiftObj() const;

    const Node animation;
    AudioSource sound;
};

}  // namespace tavolux
