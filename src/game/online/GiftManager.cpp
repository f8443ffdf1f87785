/*
 * Runs each gift through its stages on the board. Launch adds a flight to flying,
 * StartGiftAnimation adds the animation at the receiver's picture to running, and
 * SetGiftAtGiftButton leaves a small icon. The two lists own what is under way, and their joint
 * size limits how much is shown. Flights and animations leave the lists through Remove, MakeWayAt
 * or RemoveAll.
 */
#include "game/online/GiftManager.h"

#include <array>

#include "engine/Log.h"
#include "game/match/GamePlayManager.h"
#include "game/screens/SettingManager.h"

namespace tavolux {
namespace {

struct Gift {
    // The file's name without folder and ending: "rose" becomes "sounds/gifts/rose.wav".
    std::string_view sound;
    double soundDelay;
    float scale = 0.5F;
};

// By gift id.
constexpr std::array<Gift, GiftManager::kGiftCount> kGifts = {{
    {"rose", 0.1, 0.7F},
    {"cake", 0.25},
    {"coffee", 0.2},
    {"trophy", 0.35},
    {"tomato", 0.45},
    {"balloon", 0.25},
    {"teddy", 0.375},
    {"rocket", 0.15, 0.4F},
}};
constexpr float kIconScale = 0.5F;
constexpr double kIconGrowTime = 0.3;

Node SpawnGift(const Node& parent, std::string_view type, int giftId) {
    Node gift = parent.Spawn(type, type);
    gift.Set("giftId", giftId);
    return gift;
}

}  // namespace

Node GiftManager::ProfileOf(int seat) {
    return GamePlayManager::instance->Seat(seat).profileButton;
}

void GiftManager::Launch(int GiftIndex, const Node& from, int PlayerProfileIndex) {
    if (GiftIndex < 0 || GiftIndex >= kGiftCount) return;
    // Clearing comes before counting, so a gift can free its own place. With 12 under way, one of
    // them an animation at seat 2, a gift for seat 2 brings the count to 11 and flies; a gift for
    // a seat with no animation is dropped.
    MakeWayAt(PlayerProfileIndex);
    if (flying.size() + running.size() >= kMostUnderWay) return;

    const Node gift = SpawnGift(MovableObjParentObj, "FlyingGift", GiftIndex);
    gift.SetWorldPosition(from.WorldPosition());
    // A std::list keeps its elements where they are while others come and go, and Remove depends
    // on that, as it finds them by address.
    flying.emplace_back(kGifts[GiftIndex].soundDelay).StartToMoveGift(gift, GiftIndex, PlayerProfileIndex);
}

void GiftManager::StartGiftAnimation(int GiftIndex, int PlayerProfileIndex, double SoundDelayValue) {
    Log("Gift ", GiftIndex, " reached seat ", PlayerProfileIndex);
    // An id out of range throws here, whereas Launch quietly returns.
    const Gift& gift = kGifts.at(GiftIndex);
    const Node object = SpawnGift(MovableObjParentObj, "GiftAnimation", GiftIndex);
    object.SetWorldPosition(ProfileOf(PlayerProfileIndex).WorldPosition());
    object.SetScale(gift.scale);

    AnimationAutoDestroy& animation = running.emplace_back(object);
    // Only the sound depends on the setting; the animation runs and ends either way.
    if (SettingManager::IsOn(SettingManager::PREF_SOUND))
        animation.PlaySound("sounds/gifts/" + std::string(gift.sound) + ".wav", SoundDelayValue);
    animation.DestoryGiftAnimationObj(GiftIndex, PlayerProfileIndex);
}

void GiftManager::SetGiftAtGiftButton(int GiftIndex, int PlayerProfileIndex) {
    const Node& button = GamePlayManager::instance->Seat(PlayerProfileIndex).myGiftButton;
    button.SetImage("");
    // Removes the icon of an earlier gift, so that icons do not pile up on the button.
    button.DestroyChildren();

    const Node icon = SpawnGift(button, "FlyingGift", GiftIndex);
    // The icon reuses the node type of the flight, whose shadow makes no sense on a button.
    icon.Child("Shadow").Hide();
    icon.SetPosition({});
    icon.SetScale(0);
    TweenScale(icon, kIconScale, kIconGrowTime).SetEase(Ease::outBack);
}

void GiftManager::Remove(const MovableGiftObjScript& flight) {
    // Compares addresses, not contents, so exactly this flight goes even if another has the same
    // gift and receiver. The caller's reference is dead afterwards.
    flying.remove_if([&](const auto& other) { return &other == &flight; });
}

void GiftManager::Remove(const AnimationAutoDestroy& animation) {
    running.remove_if([&](const auto& other) { return &other == &animation; });
}

void GiftManager::RemoveAll() {
    flying.clear();
    running.clear();
}

// A new gift cuts the animation playing at its seat, and with it what was still flying there.
void GiftManager::MakeWayAt(int seat) {
    // With no animation at the seat nothing is removed, so two gifts sent there in quick
    // succession can both be in the air.
    if (running.remove_if(
            [=](const auto& animation) { return animation.CurrentPlayerProfileIndex == seat; }) > 0)
        flying.remove_if([=](const auto& flight) { return flight.receiver == seat; });
}

}  // namespace tavolux
