/*
 * Carries a seat's dice from the tap to the result. Offline the values are drawn first, the throw
 * is played, and `GamePlayManager` then gets them. Online the dice spin until
 * `ReceivedDiceFromOnline` replaces the spin with a throw that ends on the server's values, and
 * the rules are not called from here. Each roll stops the one before it, so two routines never
 * move the same dice.
 */
#include "game/match/DiceController.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/Random.h"
#include "game/match/GamePlayManager.h"
#include "game/online/MultiPlayerManager.h"
#include "game/online/UndoDiceManager.h"
#include "game/screens/SoundsManager.h"
#include "game/screens/StackManager.h"
#include "game/screens/UiManager.h"
#include "platform/ImageDownloader.h"

namespace tavolux {
namespace {

// Each die's distance from the middle, in board units.
constexpr float kRestX = 0.32F;
constexpr float kRollingX = 0.44F;
// The dice jump to their places; back to rest only once they have lain still a while.
constexpr double kSlideTime = 0;
constexpr double kBackToRestDelay = 0.7;

constexpr Seconds kReadingTime{0.2};
constexpr float kPlayedAlpha = 0.5F;
constexpr Roll kResetFaces = {5, 5};
constexpr int kLowestHighFace = 4;

struct Model {
    std::string_view type;
    std::string_view group;
    std::string_view first;
    std::string_view second;
};

// "EXTROUND" uses the same nodes as "ROUND". The first entry is what a new seat starts with.
constexpr auto kModels = std::to_array<Model>({
    {"SQUARE", "SquareDice", "3d_Dice_Square1", "3d_Dice_Square2"},
    {"ROUND", "RoundDice", "3d_Dice_Round1", "3d_Dice_Round2"},
    {"EXTROUND", "RoundDice", "3d_Dice_Round1", "3d_Dice_Round2"},
});

Roll Draw(BoosterType booster) {
    const int low = booster == BoosterType::high ? kLowestHighFace : 1;
    // The end lies one past the highest face: the low booster draws 1 to 3, the high one starts at
    // 4.
    const int end = booster == BoosterType::low ? kLowestHighFace : DiceModel::kFaces + 1;
    return {Random::Range(low, end), Random::Range(low, end)};
}

}  // namespace

DiceController::DiceController(Node dice, int playerId)
    : root(std::move(dice)),
      myPlayerId(playerId),
      sprDiceHighLight1(root.Child("DiceHighLight1")),
      sprDiceHighLight2(root.Child("DiceHighLight2")) {
    root.OnTap([this] { OnMouseDown(); });
    // Must come before the reset below: it finds the dice nodes and gives them to `motion`, which
    // then sets their faces.
    SetSkin("", kModels.front().type);
    DiceSpriteSetForGameReset();
}

DiceController::~DiceController() {
    // The handler holds `this`, so it must not stay on the node once the object is gone.
    root.OnTap({});
}

void DiceController::OnMouseDown() {
    if (!StackManager::instance->stack.empty()) return;
    // Keeps a second tap from starting another roll. Nothing in this class makes the dice tappable
    // again.
    root.SetTappable(false);
    SoundsManager::DiceThrows();
    GamePlayManager::instance->TurnArrowFalse();
    DiceRollAnimation();
    if (!GamePlayManager::IsOnline()) return;

    UndoDiceManager& undo = *UndoDiceManager::instance;
    undo.isDiceClick = true;
    MultiPlayerManager::instance->RequestRollDice(undo.isWithUndoOption, undo.isUsedUbdo);
}

void DiceController::DiceRollAnimation() {
    StopDiceCoroutine();
    // Seat 0 has its sound from the tap handler; without this test its tap would sound twice.
    if (myPlayerId != 0) SoundsManager::DiceThrows();
    motion.Aim();
    // `DrawValues` runs before the routine starts, so a fixed roll or a booster is used up even if
    // the roll is then stopped.
    Start(GamePlayManager::IsOnline() ? WaitForServer() : RollTo(DrawValues()));
}

void DiceController::ReceivedDiceFromOnline(int Dice1Number, int Dice2Number) {
    StopDiceCoroutine();
    // Stored before the throw, because online `RollTo` ends without storing anything.
    SetDiceValueInDiceControllerForDiceAlphaLow(Dice1Number, Dice2Number);
    Start(RollTo({Dice1Number, Dice2Number}));
}

void DiceController::RollDiceValueWithoutAnimAsDefault(int Dice1Number, int Dice2Number) {
    motion.SetFaces(Roll{Dice1Number, Dice2Number});
    StopDiceCoroutine();
}

void DiceController::SetDiceValueInDiceControllerForDiceAlphaLow(int diceValueOne, int diceValueTwo) {
    FIRST_DICE = diceValueOne;
    SECOND_DICE = diceValueTwo;
}

Roll DiceController::DrawValues() const {
    // A fixed roll goes to whichever seat draws next, and the exchange clears it so that it counts
    // once. Returning here leaves the booster unspent.
    if (const auto fixed = std::exchange(GamePlayManager::instance->fixedRoll, std::nullopt)) return *fixed;
    if (myPlayerId != 0) return Draw(BoosterType::nun);

    const BoosterType booster = std::exchange(UiManager::instance->boosterType, BoosterType::nun);
    UiManager::instance->BoostSpriteSet();
    return Draw(booster);
}

// Never ends by itself: `StopDiceCoroutine` has to end it, as happens when the server's values
// arrive.
Routine DiceController::WaitForServer() {
    SlideTo(kRollingX);
    while (true) co_await motion.Spin();
}

Routine DiceController::RollTo(Roll values) {
    SlideTo(kRollingX);
    co_await motion.Spin();
    motion.SetFaces(values);
    co_await motion.Tumble();
    co_await motion.Land();
    RollDiceAnimEndingMethod();
    co_await motion.Settle();
    if (GamePlayManager::IsOnline()) co_return;

    // Stored only after the throw, so a roll that is stopped earlier leaves the former values in
    // place.
    SetDiceValueInDiceControllerForDiceAlphaLow(values[0], values[1]);
    co_await kReadingTime;
    CheckGameLogic();
}

void DiceController::RollDiceAnimEndingMethod() {
    SlideTo(kRestX, kBackToRestDelay);
    if (GamePlayManager::IsOnline() && myPlayerId != LOCAL_PLAYER_POSITION)
        MultiPlayerManager::TurnTimerReset(myPlayerId);
}

void DiceController::SlideTo(float x, double delay) {
    TweenMove(Dice1Obj, {-x, 0}, kSlideTime).SetDelay(delay);
    TweenMove(Dice2Obj, {x, 0}, kSlideTime).SetDelay(delay);
}

void DiceController::CheckGameLogic() const {
    GamePlayManager::instance->CheckSameDiceOrTurnRepeat(FIRST_DICE, SECOND_DICE);
    GamePlayManager::instance->CheckDicForPerformTurn(myPlayerId);
}

void DiceController::StopDiceCoroutine() {
    StopAll();
    motion.Stop();
    // A stopped routine may leave the dice at their rolling distance, so they are put back by
    // hand.
    DiceScaleReset();
}

void DiceController::IncreaseAlphaOfUsedDice() const {
    // Clears only the marks; `FIRST_DICE` and `SECOND_DICE` keep their values.
    sprDiceHighLight1.SetAlpha(0);
    sprDiceHighLight2.SetAlpha(0);
}

void DiceController::DecreaseAlphaOfUsedDice(int diceValue) {
    // With a roll of 4 and 4, the first call marks the first die and sets it to `kNone`, so the
    // next call with 4 no longer matches it and marks the second.
    if (diceValue == FIRST_DICE && FIRST_DICE != kNone) {
        sprDiceHighLight1.SetAlpha(kPlayedAlpha);
        FIRST_DICE = kNone;
    } else if (diceValue == SECOND_DICE) {
        sprDiceHighLight2.SetAlpha(kPlayedAlpha);
        SECOND_DICE = kNone;
    }
}

void DiceController::DiceHilighterTrue() const {
    sprDiceHighLight1.SetAlpha(kPlayedAlpha);
    sprDiceHighLight2.SetAlpha(kPlayedAlpha);
}

void DiceController::DiceSpriteSetForGameReset() {
    RollDiceValueWithoutAnimAsDefault(kResetFaces[0], kResetFaces[1]);
}

void DiceController::DiceScaleReset() const {
    Dice1Obj.SetPosition({-kRestX, 0});
    Dice2Obj.SetPosition({kRestX, 0});
}

void DiceController::SetSkin(std::string_view url, std::string_view modelType) {
    const auto* model = std::ranges::find(kModels, modelType, &Model::type);
    if (model == kModels.end()) return;

    // Compares groups, not types: for "ROUND", a test by type would let the "EXTROUND" entry hide
    // the group just shown.
    for (const Model& other : kModels) root.Child(other.group).SetActive(other.group == model->group);
    Dice1Obj = root.Child(model->group).Child(model->first);
    Dice2Obj = root.Child(model->group).Child(model->second);
    ImageDownloader::Load(Dice1Obj, url);
    ImageDownloader::Load(Dice2Obj, url);
    // `motion` must get the new nodes, or it would go on moving the dice of the former skin.
    motion.SetDice(std::array{Dice1Obj, Dice2Obj});
    DiceScaleReset();
}

}  // namespace tavolux
