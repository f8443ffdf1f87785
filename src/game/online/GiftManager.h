#pragma once

#include <list>

#include "engine/Scene.h"
#include "game/online/AnimationAutoDestroy.h"
#include "game/online/MovableGiftObjScript.h"

namespace tavolux {

// Plays gifts: the flight, the animation at the receiver's picture, and the icon left on his gift button.
// Seats are board seats.
class GiftManager : public Manager<GiftManager> {
public:
    static constexpr int kGiftCount = 8;
    // Further gifts are not shown, so that a flood cannot bury the board.
    static constexpr std::size_t kMostUnderWay = 12;

    static Node ProfileOf(int seat);

    // An unknown gift shows nothing.
    void Launch(int GiftIndex, const Node& from, int PlayerProfileIndex);
    void StartGiftAnimation(int GiftIndex, int PlayerProfileIndex, double SoundDelayValue);
    void SetGiftAtGiftButton(int GiftIndex, int PlayerProfileIndex);

    // Both destroy their argument.
    void Remove(const MovableGiftObjScript& flight);
    void Remove(const AnimationAutoDestroy& animation);
    void RemoveAll();

private:
    void MakeWayAt(int seat);

    const Node MovableObjParentObj = Scene::Find("SafeArea/GamePlay_Screen/Board_Parent/Gifts");
    std::list<MovableGiftObjScript> flying;
    std::list<AnimationAutoDestroy> running;
};

}  // namespace tavolux
