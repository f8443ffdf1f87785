/*
 * Plays a gift's animation by tweening its progress from 0 to 1, then hands the gift over to the
 * seat's button.
 */
#include "game/online/AnimationAutoDestroy.h"

#include "game/online/GiftManager.h"

namespace tavolux {

AnimationAutoDestroy::AnimationAutoDestroy(const Node& object) : animation(object) {
    TweenValue(0, 1, CurrentAnimationClip, [this](float progress) { animation.Set("progress", progress); });
}

// The callback owns its copy of the clip name, since it runs after the caller has returned.
void AnimationAutoDestroy::PlaySound(std::string clip, double delay) {
    After(delay, [this, clip = std::move(clip)] { sound.PlayOneShot(clip); });
}

void AnimationAutoDestroy::DestoryGiftAnimationObj(int GiftIndex, int PlayerProfileIndex) {
    CurrentGiftIndex = GiftIndex;
    CurrentPlayerProfileIndex = PlayerProfileIndex;
    After(CurrentAnimationClip, [this] { StartToSetGiftObj(); });
}

void AnimationAutoDestroy::StartToSetGiftObj() const {
    GiftManager::instance->SetGiftAtGiftButton(CurrentGiftIndex, CurrentPlayerProfileIndex);
    // Stays last, because GiftManager lets go of this object here and its members may not be used
    // afterwards.
    GiftManager::instance->Remove(*this);
}

}  // namespace tavolux
