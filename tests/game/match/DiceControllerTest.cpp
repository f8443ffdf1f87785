/*
 * Follows the dice of an offline match from the tap to the moment the rules receive the values,
 * including skins, boosters, dimming and a roll that is stopped halfway. The setup starts the
 * match through the game's managers and not through the menus. A result is read in two ways, from
 * the controller's fields and by counting pips on a screenshot, so the picture and the value can
 * be compared. Setting fixedRoll decides the next roll, which uses it up. Tests reach a given
 * phase by advancing the time, for which kRollTime and kReadingTime mark the borders.
 */
#include <QQuickItem>
#include <set>

#include "game/match/BoardSetUP.h"
#include "game/match/DiceController.h"
#include "game/match/GamePlayManager.h"
#include "game/screens/StackManager.h"
#include "game/screens/UiManager.h"
#include "support/DiceFace.h"
#include "support/GameTest.h"

namespace tavolux {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// From the start of a roll until the dice lie still, and from then until the rules have the values.
constexpr double kRollTime = 1.05;
constexpr double kReadingTime = 0.2;

// A pass-and-play match in which seat 0 is to roll.
class DiceControllerTest : public GameTest {
protected:
    void SetUp() override {
        Preset("Language", "English");
        Launch();
        SkipSplash();
        Ui().myGameMode = GameMode::ofline;
        Ui().myOflineType = OflineType::local;
        Ui().myGameVariation = GameVariation::classic;
        Ui().OpenMenuMenu(false);
        Ui().gamePlayScreen.Show();
        BoardSetUP::instance->SetPlayerSizeInBoardSetUp(kSeatCount);
        BoardSetUP::instance->OfflineGamePlaySetUp();
        game->Advance(2);
    }

    static UiManager& Ui() { return *UiManager::instance; }
    static GamePlayManager& Engine() { return *GamePlayManager::instance; }
    static DiceController& Dice(int seat = 0) { return Engine().Seat(seat).Dice(); }
    static Roll Values(int seat = 0) { return {Dice(seat).FIRST_DICE, Dice(seat).SECOND_DICE}; }
    Node Die(const std::string& model, int number) const {
        return game->Find("Player_0/Dice/" + model + "Dice/3d_Dice_" + model + std::to_string(number));
    }

    // Rolls, and keeps the result from the rules.
    Roll RollAside(int seat = 0) const {
        Dice(seat).DiceRollAnimation();
        game->Advance(kRollTime);
        // The stop falls after the dice lie still and before kReadingTime is over. The rules never
        // get the values, so the same seat can roll again and again.
        Dice(seat).StopDiceCoroutine();
        return Values(seat);
    }

    Roll Pips(const std::string& model = "Square") const {
        const QImage screen = game->Grab();
        return {CountPips(screen, Die(model, 1)), CountPips(screen, Die(model, 2))};
    }

    // By the white between the pips of a four.
    bool IsDimmed(int number) const {
        const QQuickItem& die = *Die("Square", number).Item();
        // Needs a four on the die, because an odd face has a pip in its centre. Brightness goes up
        // to 255, and anything below 140 counts as dimmed.
        return game->Grab().pixelColor(die.mapToScene(die.boundingRect().center()).toPoint()).value() < 140;
    }
};

TEST_F(DiceControllerTest, TheFaceAtRestIsTheValue) {
    for (const auto& [type, model] : {std::pair{"SQUARE", "Square"}, {"ROUND", "Round"}}) {
        Dice().SetSkin("", type);
        for (int value = 1; value <= 6; ++value) {
            // The second die shows the next value, 1 with 2 up to 6 with 1, so swapped dice would
            // be noticed.
            const Roll roll{value, value % 6 + 1};
            Engine().fixedRoll = roll;
            Dice().DiceRollAnimation();
            game->Advance(kRollTime);
            EXPECT_EQ(Pips(model), roll) << type;
            EXPECT_EQ(Values(), roll) << type;
        }
    }
}

TEST_F(DiceControllerTest, ASkinShowsItsModelAloneAndAnUnknownOneChangesNothing) {
    Dice().SetSkin("", "EXTROUND");
    // PYRAMID is no known type, so neither the model nor the art given with it may be taken over.
    Dice().SetSkin("dice/plain-square.svg", "PYRAMID");
    EXPECT_FALSE(Shown("Player_0/Dice/SquareDice"));
    EXPECT_EQ(Die("Round", 2).GetText("art"), "");
    // Nothing has been rolled here: the dice lie on five from the start.
    EXPECT_THAT(Pips("Round"), ElementsAre(5, 5));
}

TEST_F(DiceControllerTest, ABoosterServesOneRollOfSeatZero) {
    const auto facesWith = [&](BoosterType booster, int seat) {
        std::set<int> faces;
        for (int count = 0; count < 25; ++count) {
            // Set again before each roll, because a roll of seat 0 resets it to nun. A roll of
            // another seat leaves it alone and is not bound by it either.
            Ui().boosterType = booster;
            for (const int face : RollAside(seat)) faces.insert(face);
            EXPECT_EQ(Ui().boosterType, seat == 0 ? BoosterType::nun : booster);
        }
        return faces;
    };
    // 25 rolls give 50 faces, enough for the set to hold every face that can come up.
    EXPECT_THAT(facesWith(BoosterType::low, 0), ElementsAre(1, 2, 3));
    EXPECT_THAT(facesWith(BoosterType::high, 0), ElementsAre(4, 5, 6));
    EXPECT_THAT(facesWith(BoosterType::nun, 0), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_THAT(facesWith(BoosterType::low, 1), ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST_F(DiceControllerTest, ADoubleDimsOneDieAtATime) {
    Engine().fixedRoll = {4, 4};
    RollAside();
    const auto dimmed = [&] { return std::array{IsDimmed(1), IsDimmed(2)}; };

    // The reward is no value of either die, so spending it dims nothing.
    Dice().DecreaseAlphaOfUsedDice(kCaptureReward);
    EXPECT_THAT(dimmed(), ElementsAre(false, false));
    // Both dice match a 4, but one call stands for one used die. The first dims die 1 and the
    // second die 2.
    Dice().DecreaseAlphaOfUsedDice(4);
    EXPECT_THAT(dimmed(), ElementsAre(true, false));
    Dice().DecreaseAlphaOfUsedDice(4);
    EXPECT_THAT(dimmed(), ElementsAre(true, true));
    Dice().IncreaseAlphaOfUsedDice();
    EXPECT_THAT(dimmed(), ElementsAre(false, false));
}

TEST_F(DiceControllerTest, ATapRollsOnceAndNeverUnderAPanel) {
    const Node panel = Ui().gamePlayHeaderPanel;
    Engine().fixedRoll = {5, 1};
    // Drops the sounds made so far, so the checks below see only those of the taps.
    Sounds();
    StackManager::instance->Push(panel);
    game->Tap("Player_0/Dice");
    EXPECT_THAT(Sounds(), IsEmpty());
    // The fixed roll is still waiting, which shows that no roll began under the panel.
    EXPECT_TRUE(Engine().fixedRoll);

    StackManager::instance->Pop(panel);
    game->Tap("Player_0/Dice");
    // Falls into the running roll and must not start another, hence the single throw sound below.
    game->Tap("Player_0/Dice");
    EXPECT_THAT(Sounds(), ElementsAre("sounds/dice-throw.wav"));
    EXPECT_FALSE(Engine().fixedRoll);
    // Halfway through the reading time the rules have nothing yet; the second half brings the
    // values.
    game->Advance(kRollTime + kReadingTime / 2);
    EXPECT_THAT(Engine().diceStoreInList, IsEmpty());
    game->Advance(kReadingTime / 2);
    EXPECT_THAT(Engine().diceStoreInList, testing::Contains(1));
}

TEST_F(DiceControllerTest, TheDiceJumpApartToRollAndBackOnlyWhileTheyLie) {
    // One spin turn, one swollen turn and the last, slower one.
    constexpr double kLandedTime = 0.15 + 0.15 + 0.44;
    constexpr double kBackDelay = 0.7;
    const Node first = Die("Square", 1);
    const Node second = Die("Square", 2);
    Engine().fixedRoll = {5, 1};
    Dice().DiceRollAnimation();

    // When, and to where, the dice move along x.
    std::vector<std::tuple<double, float, float>> moves;
    Vec2 was = first.Position();
    // Runs 0.3 seconds past the expected return, so a third move would be recorded too.
    for (int frame = 1; frame * kFrameTime < kLandedTime + kBackDelay + 0.3; ++frame) {
        game->Advance(kFrameTime);
        // Keeps only the frames in which the first die has changed its x, and notes where the
        // second die is at that time.
        if (first.Position().x == was.x) continue;
        was = first.Position();
        moves.emplace_back(frame * kFrameTime, was.x, second.Position().x);
    }
    ASSERT_EQ(moves.size(), 2);
    EXPECT_NEAR(std::get<0>(moves[0]), kFrameTime, 1e-9);
    EXPECT_NEAR(std::get<1>(moves[0]), -0.44F, 1e-5);
    EXPECT_NEAR(std::get<2>(moves[0]), 0.44F, 1e-5);
    // The dice land after 0.74 seconds and may go back 0.7 later, so not before 1.44. Three frames
    // are allowed for phases that end between two frames.
    EXPECT_GE(std::get<0>(moves[1]), kLandedTime + kBackDelay);
    EXPECT_LE(std::get<0>(moves[1]), kLandedTime + kBackDelay + 3 * kFrameTime);
    EXPECT_NEAR(std::get<1>(moves[1]), -0.32F, 1e-5);
    EXPECT_NEAR(std::get<2>(moves[1]), 0.32F, 1e-5);
}

TEST_F(DiceControllerTest, NothingOutlivesAStoppedRoll) {
    const Node die = Die("Square", 2);
    // Covers what the animation changes: the place, the size and the lift of the model.
    const auto pose = [&] { return std::tuple(die.Position(), die.Scale(), DiceModel{die}.Lift()); };
    const auto atRest = pose();
    // A moment of each phase.
    for (const double time : {0.1, 0.2, 0.5, 0.8, kRollTime + kReadingTime / 2}) {
        Engine().fixedRoll = {5, 5};
        Dice().DiceRollAnimation();
        game->Advance(time);
        Dice().StopDiceCoroutine();
        // The first look shows that the stop itself puts the die back, the second that nothing
        // delayed moves it later.
        for (const double wait : {kFrameTime, 2.0}) {
            game->Advance(wait);
            EXPECT_EQ(pose(), atRest) << time;
            // The face must be the rolled five even when the stop comes after 0.1 seconds, long
            // before the dice would lie still.
            EXPECT_THAT(Pips(), ElementsAre(5, 5)) << time;
        }
        EXPECT_THAT(Engine().diceStoreInList, IsEmpty()) << time;
    }
}

}  // namespace
}  // namespace tavolux
