/*
 * Flies a gift from where it lies to the receiver's profile while its picture and shadow swing
 * apart and back, then hands over to GiftManager for the arrival.
 */
#include "game/online/MovableGiftObjScript.h"

#include "game/online/GiftManager.h"

namespace tavolux {
namespace {

constexpr double kFlightTime = 1.5;
constexpr double kLiftTime = 0.7;
constexpr float kLiftedScale = 1.5F;
constexpr Vec2 kLiftedPicture{-10, 10};
constexpr Vec2 kLiftedShadow{25, -40};

}  // namespace

void MovableGiftObjScript::StartToMoveGift(const Node& object, int GiftIndex, int PlayerProfileIndex) {
    gift = object;
    receiver = PlayerProfileIndex;

    const Node shadow = gift.Child(0);
    const Node picture = gift.Child(1);
    // Two loops of 0.7 s make 1.4 s, so the gift has settled just before the 1.5 s flight ends.
    for (const Tween& lift :
         {TweenScale(picture, kLiftedScale, kLiftTime), TweenMove(picture, kLiftedPicture, kLiftTime),
          TweenMove(shadow, kLiftedShadow, kLiftTime)}) {
        lift.SetEase(Ease::outQuad).SetLoops(2, true);
    }

    const Vec2 from = gift.WorldPosition();
    const Vec2 to = GiftManager::ProfileOf(receiver).WorldPosition();
    // The lambda copies object, so the caller's reference need not outlive this call.
    TweenValue(0, 1, kFlightTime, [=](float progress) { object.SetWorldPosition(Lerp(from, to, progress)); })
        .SetEase(Ease::inOutSine)
        .OnComplete([this, GiftIndex] {
            GiftManager::instance->StartGiftAnimation(GiftIndex, receiver, SoundDelayValue);
            // Removal comes last, because the line before still reads receiver and SoundDelayValue
            // from this object.
            GiftManager::instance->Remove(*this);
        });
}

}  // namespace tavolux
