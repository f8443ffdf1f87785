/*
 * Checks whose turn it is, how winners are ranked, and what happens when a player is removed or
 * the match is left at an awkward moment. Play sees a roll through, while Throw leaves it under
 * way so that the test can step in. Several tests sweep a row of moments, because a turn is spread
 * over time and a late step must not act on a seat or match that has gone.
 */
#include <set>

#include "game/screens/UiManager.h"
#include "support/MatchTest.h"

namespace tavolux {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Longer than a roll and all that follows it.
constexpr double kWholeTurn = 8;

class Turns : public MatchTest {
protected:
    // It moves no token that is in its nest or next to home.
    void Pass() const { Play(3, 4); }

    // An entry is the seat on turn after one more pass, so the list starts with the seat after the
    // current one.
    std::vector<int> NextTurns(int count) const {
        std::vector<int> seats;
        while (std::ssize(seats) < count) {
            Pass();
            seats.push_back(Match().turn.value_or(kNone));
        }
        return seats;
    }

    // Takes any open panel as the offer, so the stack must be empty beforehand. Closing the panel
    // again keeps that true for the next call.
    bool OffersRemoval(int seat) const {
        game->Tap(Engine().Seat(seat).profileButton);
        const bool opened = !Stack().empty();
        UiManager::instance->OpenRemovePlayerPanel(false, kNone);
        return opened;
    }
};

TEST_F(Turns, GoRoundTheSeatsThatPlay) {
    Arrange({.seats = 2});
    EXPECT_THAT(NextTurns(3), ElementsAre(2, 0, 2));
    Arrange({.seats = 3});
    EXPECT_THAT(NextTurns(4), ElementsAre(1, 2, 0, 1));
    Arrange({.seats = 4});
    EXPECT_THAT(NextTurns(4), ElementsAre(1, 2, 3, 0));
}

TEST_F(Turns, DoublesRepeatSilentlyAndAreCountedPerTurn) {
    Arrange({.seats = 2}, {{0, {10, N, N, N}}, {2, {10, N, N, N}}});
    // Reading the sounds also empties the log, so earlier ones do not count below.
    Sounds();
    Play(1, 1);
    Play(2, 2);
    EXPECT_EQ(Match().tokens[0][0], 16);
    EXPECT_THAT(Sounds(), Contains("sounds/turn.wav").Times(0));
    // A third double in one turn sends the token back to the nest and ends the turn: 10, 12, 16,
    // then N.
    Play(3, 3);
    EXPECT_EQ(Match().tokens[0][0], N);
    EXPECT_THAT(Sounds(), Contains("sounds/turn.wav").Times(1));
    Play(1, 1);
    EXPECT_EQ(Match().tokens[2][0], 12);
    // One double gives seat 2 another roll, so seat 0's three were not carried over to it.
    EXPECT_EQ(Situation(), "2 rolls");
}

TEST_F(Turns, WinnersAreRankedInOrderAndSkippedAndTheRestFollowBySeat) {
    Arrange({}, {{0, {70, H, H, H}}, {3, {69, H, H, H}}});
    Pass();
    Engine().RemovePlayer(1);
    Pass();
    // The two takes seat 3's last token from 69 to 71, which is home.
    Play(2, 6);
    EXPECT_THAT(Match().ranking, ElementsAre(3));
    Engine().RemovePlayer(3);
    EXPECT_THAT(NextTurns(2), ElementsAre(2, 0));

    Throw(6, 1);
    AdvanceUntil([] { return Match().over; });
    // Winners stand in the order they got home, then the others by seat number, so seat 1 comes
    // before seat 2 though it was removed.
    EXPECT_THAT(Match().ranking, ElementsAre(3, 0, 1, 2));
    // The panel follows about half a second after the end: still hidden at 0.45, shown by 0.55.
    game->Advance(0.45);
    EXPECT_FALSE(Shown("Winner_Panel"));
    game->Advance(0.1);
    EXPECT_TRUE(Shown("Winner_Panel"));
}

TEST_F(Turns, RemovalIsOfferedInPassAndPlayWhileMoreThanTwoPlay) {
    Arrange({.type = OflineType::cpu});
    EXPECT_FALSE(OffersRemoval(1));
    Arrange({.seats = 2});
    EXPECT_FALSE(OffersRemoval(0));
    Arrange({});
    Engine().RemovePlayer(1);
    EXPECT_FALSE(OffersRemoval(1));
    EXPECT_TRUE(OffersRemoval(2));
    Engine().RemovePlayer(3);
    EXPECT_FALSE(OffersRemoval(2));
    EXPECT_EQ(Situation(), "0 rolls");
}

TEST_F(Turns, ARemovalThatLeavesOnePlayerEndsTheMatchWheneverTheYesComes) {
    // The question for seat 2 is opened during seat 0's last roll, and answered at some moment after.
    std::set<std::string> phases;
    for (int step = 1; step <= 24; ++step) {
        // Closer together than the pause after a win; the first lets the question pop in.
        const double moment = step * 0.15;
        SCOPED_TRACE(moment);
        Arrange({.seats = 3}, {{0, {70, H, H, H}}, {1, {10, N, N, N}}});
        // The one takes seat 0's last token from 70 to 71, so this roll wins.
        Throw(1, 2);
        game->Tap(Engine().Seat(2).profileButton);
        ASSERT_THAT(Stack(), ElementsAre("RemovePlayer_Panel"));
        game->Advance(moment);
        const PlayerController& winner = Engine().Seat(0);
        phases.insert(!winner.isWin   ? "before the win"
                      : winner.isTurn ? "pausing after the win"
                                      : "seat 1 waits");
        Sounds();
        Tap("BG/Yes");

        AdvanceUntil([] { return Match().over; });
        // Answered before the win, the removal leaves seats 0 and 1 to finish; answered later, it
        // leaves seat 1 alone. The ranking must be the same either way.
        EXPECT_THAT(Match().ranking, ElementsAre(0, 1, 2));
        EXPECT_FALSE(Shown("Winner_Panel"));
        EXPECT_FALSE(OffersRemoval(0) || OffersRemoval(1)) << "in the pause before the winner panel";
        game->Advance(kWholeTurn);
        EXPECT_TRUE(Shown("Winner_Panel"));
        EXPECT_THAT(Sounds(), Contains("sounds/win.wav").Times(1));
        EXPECT_EQ(Situation(), "over");
        for (const PlayerController* seat : Engine().playPlayerOnBoard) EXPECT_FALSE(seat->myDice.IsShown());
        EXPECT_THAT(Match().tokens[1], ElementsAre(10, N, N, N));
        UiManager::instance->WinnerPanelOnOff(false);
    }
    // A set is sorted, and these names happen to sort in the order the stages occur. Without this
    // check a change of timing could leave a stage untried.
    EXPECT_THAT(phases, ElementsAre("before the win", "pausing after the win", "seat 1 waits"));
}

TEST_F(Turns, ARemovedPlayersWallsAndStacksGoWithHim) {
    // Seats 0 and 1 share square 7, and that wall falls when seat 1 goes. Seat 2's pair at index 3
    // stands on 34 + 3 = 37.
    Arrange({.variation = GameVariation::spanish},
            {{0, {7, 30, 30, N}}, {1, {On(1, 7), 66, 66, N}}, {2, {3, 3, N, N}}});
    Engine().RemovePlayer(1);
    Settle();
    EXPECT_THAT(Match().walls, ElementsAre(30, 37));
    Engine().RemovePlayer(2);
    Settle();
    EXPECT_THAT(Match().walls, ElementsAre(30));
    EXPECT_THAT(Match().tokens, ElementsAre(testing::Key(0), testing::Key(3)));
}

TEST_F(Turns, ARemovalWhileATokenEntersBesideAWallKeepsTheBoardInOrder) {
    // Whoever goes, nobody is captured and the other two are left in a wall.
    for (const int removed : {0, 2, 3}) {
        SCOPED_TRACE(removed);
        Arrange({.variation = GameVariation::spanish}, {{2, {On(2, 0), N, N, N}}, {3, {On(3, 0), N, N, N}}});
        Throw(2, 3);
        AdvanceUntil([] { return Match().tokens[0][0] == 0; });
        game->Advance(0.05);
        Engine().RemovePlayer(removed);
        Settle();
        EXPECT_THAT(Match().walls, ElementsAre(0));
        EXPECT_EQ(Situation(), "1 rolls");
    }
}

TEST_F(Turns, NothingOfARollOutlivesItsSeatOrItsMatch) {
    // The throw, a walk that captures, the pause after it and the reward's walk.
    const auto playUntil = [this](double moment) {
        Arrange({}, {{0, {10, N, N, N}}, {2, {On(2, 13), N, N, N}}});
        Throw(3, 3);
        game->Advance(moment);
    };
    const auto expectCalm = [this](std::string_view situation) {
        // A copy taken at once, so a leftover step that moves a token later shows up as a
        // difference.
        const TokenPositions tokens = Match().tokens;
        game->Advance(kWholeTurn);
        Settle();
        EXPECT_EQ(Situation(), situation);
        EXPECT_EQ(Match().tokens, tokens);
        EXPECT_THAT(Engine().diceStoreInList, IsEmpty());
    };
    for (int step = 0; step < 20; ++step) {
        // Closer together than the shortest pause is long.
        const double moment = step * 0.18;
        SCOPED_TRACE(moment);
        playUntil(moment);
        Engine().RemovePlayer(0);
        expectCalm("1 rolls");

        playUntil(moment);
        // A new match replaces the running one here, and the old roll must not reach into it.
        Arrange({});
        expectCalm("0 rolls");
    }
}

TEST_F(Turns, TheBoardsLineStaysItsTwoSecondsThroughTheNextRoll) {
    const auto boardLine = [this] {
        // A hidden line counts as empty, whatever text its node still holds.
        return Shown("CenterTextParentImage") ? Text("TMP_GamePlay_Center_Info_Text") : "";
    };
    Arrange({.seats = 2, .type = OflineType::cpu}, {{2, {10, N, N, N}}});
    const std::string cantMove = Engine().Seat(0).myColorName + " can't move";
    Throw(3, 4);
    AdvanceUntil([&] { return boardLine() == cantMove; });
    Sounds();

    // The computer rolls a second later, and moves nothing that would say a line of its own.
    Driver::FixDice(6, 3);
    // Stops two frames short of two seconds; the three frames added below end one frame past them.
    game->Advance(2 - 2 * kFrameTime);
    EXPECT_THAT(Sounds(), Contains("sounds/dice-throw.wav"));
    EXPECT_EQ(boardLine(), cantMove);
    game->Advance(3 * kFrameTime);
    EXPECT_EQ(boardLine(), "");
}

TEST_F(Turns, LeavingStopsTheComputerAndTheWinnerPanel) {
    Arrange({.seats = 2, .type = OflineType::cpu});
    Throw(3, 4);
    AdvanceUntil([] { return Match().turn == 2; });
    Engine().GameReset();
    Sounds();
    game->Advance(kWholeTurn);
    EXPECT_THAT(Sounds(), IsEmpty());

    Arrange({.seats = 2}, {{0, {70, H, H, H}}});
    Throw(1, 6);
    AdvanceUntil([] { return Match().over; });
    // Falls in the pause between the end and the winner panel, which must then not open.
    Engine().GameReset();
    game->Advance(kWholeTurn);
    EXPECT_FALSE(Shown("Winner_Panel"));
    EXPECT_EQ(Situation(), "no match");
}

}  // namespace
}  // namespace tavolux
