/*
 * Checks where tokens, their rings and the die popup sit on the board, and that taps reach the
 * token they aim at. The geometry tests read the static board tables; the others lay out a match
 * with Arrange, roll fixed dice and read the nodes or Match(). A position is an index along a
 * seat's own path, which the tables turn into a board square and a point.
 */
#include "game/screens/StackManager.h"
#include "game/screens/UiManager.h"
#include "support/MatchTest.h"

namespace tavolux {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;

// Takes a pair, so it serves Pointwise over two lists as well as a single tuple.
MATCHER(AreNear, "") {
    const Vec2 gap = std::get<0>(arg) - std::get<1>(arg);
    *result_listener << "they differ by " << gap.x << ", " << gap.y;
    return std::hypot(gap.x, gap.y) < 0.002F;
}

TEST(Geometry, PathsGoOnceRoundAndUpTheSeatsOwnColumn) {
    const auto landmarks = [](int seat) {
        const auto& path = GlobalPositions::playersPosition[seat];
        // The ring has 68 squares and seats start 17 apart, so an index up to 63 lies on (17 *
        // seat + index) % 68: seat 1 at 63 gives 80 % 68 = 12. From 64 on it is the seat's own
        // column, 68 + 8 * seat + index - 64.
        return std::array{path[0], path[17], path[63], path[64], path[71]};
    };
    EXPECT_THAT(landmarks(0), ElementsAre(0, 17, 63, 68, 75));
    EXPECT_THAT(landmarks(1), ElementsAre(17, 34, 12, 76, 83));
    EXPECT_THAT(landmarks(3), ElementsAre(51, 0, 46, 92, 99));
}

TEST(Geometry, SquaresLieOnTheCross) {
    struct Square {
        int number;
        Vec2 point;
        // True where the lane runs up and down; tokens sharing such a square part sideways.
        bool isColumn;
    };
    const Square squares[] = {
        {0, {-1.485, -0.54}, false},  {3, {-0.675, -0.54}, false}, {4, {-0.54, -0.675}, true},
        {11, {-0.54, -2.565}, true},  {12, {0, -2.565}, true},     {13, {0.54, -2.565}, true},
        {17, {0.54, -1.485}, true},   {20, {0.54, -0.675}, true},  {21, {0.675, -0.54}, false},
        {34, {1.485, 0.54}, false},   {51, {-0.54, 1.485}, true},  {63, {-2.565, 0}, false},
        {67, {-1.755, -0.54}, false}, {68, {-2.295, 0}, false},    {75, {-0.405, 0}, false},
        {76, {0, -2.295}, true},      {91, {0.405, 0}, false},     {99, {0, 0.405}, true},
    };
    for (const auto& [number, point, isColumn] : squares) {
        EXPECT_THAT(std::tuple(GlobalPositions::globalPositionsList[number], point), AreNear()) << number;
        EXPECT_EQ(GlobalPositions::isRowOrColumn[number] != 0, isColumn) << number;
    }
}

class Tokens : public MatchTest {
protected:
    static Node Body(int token, int seat = 0) { return Engine().Seat(seat).Token(token).token_Sp; }
    static Node Popup(std::string_view part) { return Engine().choiceDiceInMove.root.Child(part); }
};

TEST_F(Tokens, ThatShareASquareSpreadAcrossTheLaneAndShrink) {
    struct Case {
        int seat;
        std::array<int, 4> positions;
        std::vector<Vec2> offsets;
        float scale;
    };
    // Two or three tokens reach 0.13 from the centre, while four step by 0.09 from -0.13 and end
    // at 0.14. Index 66 is square 70 for seat 0, on a row, but 78 for seat 1, on a column, so the
    // spread turns from y to x.
    const Case cases[] = {
        {0, {2, N, N, N}, {{0, 0}}, 0.4},
        {0, {2, 2, N, N}, {{0, -0.13}, {0, 0.13}}, 0.3},
        {0, {9, 9, N, N}, {{-0.13, 0}, {0.13, 0}}, 0.3},
        {0, {66, 66, 66, N}, {{0, -0.13}, {0, 0}, {0, 0.13}}, 0.3},
        {1, {66, 66, 66, N}, {{0, 0}, {-0.13, 0}, {0.13, 0}}, 0.3},
        {2, {66, 66, 66, 66}, {{0, -0.13}, {0, -0.04}, {0, 0.05}, {0, 0.14}}, 0.3},
        {1, {H, H, H, N}, {{0, 0.235}, {0.2, 0}, {0, 0}}, 0.25},
    };
    for (const auto& [seat, positions, expected, scale] : cases) {
        SCOPED_TRACE(testing::PrintToString(positions));
        Arrange({}, {{seat, positions}});
        std::vector<Vec2> offsets;
        for (int token = 0; token < std::ssize(expected); ++token) {
            offsets.push_back(Body(token, seat).Position());
            EXPECT_FLOAT_EQ(Body(token, seat).Scale(), scale);
        }
        EXPECT_THAT(offsets, Pointwise(AreNear(), expected));
    }
}

TEST_F(Tokens, OneOnTheStartSquareStepsAsideAsAnotherLeavesTheNest) {
    Arrange({}, {{0, {0, N, N, N}}});
    // Five with both dice, so that nothing else moves before the next turn.
    Throw(2, 3);
    // The match counts the token on its square as the walk starts, so this stops with the token
    // still on its way.
    AdvanceUntil([] { return Match().tokens[0][1] == 0; });
    const TokenController& entering = Engine().GetTokenOnPlayer(0, 1);
    const Vec2 stillToGo = entering.BoardPoint() - entering.root.Position();
    ASSERT_GT(std::hypot(stillToGo.x, stillToGo.y), 0.1F) << "The walk is already over";
    // The first frame of the walk, and its arrival.
    for (int check = 0; check < 2; ++check) {
        SCOPED_TRACE(check);
        const std::vector offsets = {Body(0).Position(), Body(1).Position()};
        EXPECT_THAT(offsets, Pointwise(AreNear(), std::vector<Vec2>{{0, -0.13}, {0, 0.13}}));
        EXPECT_FLOAT_EQ(Body(0).Scale(), 0.3);
        EXPECT_FLOAT_EQ(Body(1).Scale(), 0.3);
        // Runs on to the arrival, so the second round checks that landing leaves the spread as it
        // was.
        AdvanceUntil([] { return Match().waiting != Waiting::nothing; });
    }
}

TEST_F(Tokens, RingsOfNeighboursMakeWayForEachOther) {
    // A ring moves 0.2 away from its neighbour's: square 6 lies below 5, so its ring goes down and
    // the other up, while the token on 30 is alone and keeps its ring centred.
    const std::pair<std::array<int, 4>, std::vector<Vec2>> cases[] = {
        {{1, 2, N, N}, {{-0.2, 0}, {0.2, 0}}},
        {{6, 5, 30, N}, {{0, -0.2}, {0, 0.2}, {0, 0}}},
        {{10, 11, N, N}, {{0, 0.2}, {0, 0}}},
        {{14, 15, 16, N}, {{0, -0.2}, {0.2, 0}, {0, 0.2}}},
        {{19, 20, 21, N}, {{0, -0.2}, {-0.2, 0}, {0.2, 0}}},
        {{22, 23, 24, 25}, {{-0.2, 0}, {0, 0.2}, {0, -0.2}, {0.2, 0}}},
        {{19, 20, 21, 22}, {{0, -0.2}, {-0.2, 0}, {0, 0.2}, {0.2, 0}}},
        {{35, 36, 37, 38}, {{0.2, 0}, {0, 0.2}, {0, -0.2}, {0, 0.2}}},
    };
    for (const auto& [positions, expected] : cases) {
        SCOPED_TRACE(testing::PrintToString(positions));
        Arrange({}, {{0, positions}});
        Play(6, 6);
        std::vector<Vec2> offsets;
        for (const Choice& choice : Match().choices) offsets.push_back(choice.node.Child("Ring").Position());
        EXPECT_THAT(offsets, Pointwise(AreNear(), expected));

        // With two sixes there is no die to pick, so one tap takes the token from 2 to 8 in the
        // first case.
        game->Tap(Body(1).Child("Ring"));
        EXPECT_EQ(Match().tokens[0][1], positions[1] + 6);
        EXPECT_FALSE(Shown("Token_Sprites/Ring"));
    }
}

TEST_F(Tokens, InACrowdEachTakesTheTapOnItsOwnCentre) {
    // The first entry names std::array so that the element type can be deduced; the plain brace
    // lists convert to it.
    for (const std::array positions : {std::array{22, 23, 24, 25}, {9, 9, 30, 30}, {64, 64, 64, 40}}) {
        for (int token = 0; token < kTokensPerSeat; ++token) {
            Arrange({}, {{0, positions}});
            Play(1, 2);
            TapToken(token);
            TapDie(2);
            EXPECT_EQ(Match().tokens[0][token], positions[token] + 2);
        }
    }
}

TEST_F(Tokens, TheDieChoiceCanBeDismissedAndPanelsBlockTheBoard) {
    Arrange({}, {{0, {10, 66, N, N}}});
    Play(6, 3);
    EXPECT_EQ(Body(0).Child("DiceText").Text(), "6,3");
    // A path ends at index 71, so from 66 the three fits (69) and the six does not (72).
    EXPECT_EQ(Body(1).Child("DiceText").Text(), "3");
    TapToken(0);
    EXPECT_EQ(Situation(), "0 picks die 6 3");
    game->Tap(Popup("Btn_OffPanel"));
    EXPECT_EQ(Situation(), "0 picks 0:6,3 1:3");

    // Recorded, but not in the way of the pointer.
    StackManager::instance->Push(UiManager::instance->messagePanel);
    EXPECT_THAT(Match().choices, IsEmpty());
    game->Tap(Body(1));
    StackManager::instance->Pop(UiManager::instance->messagePanel);
    EXPECT_EQ(Situation(), "0 picks 0:6,3 1:3");

    TapToken(0);
    TapDie(3);
    // The six left over has one possible mover, as 66 cannot take it, so token 0 plays it unasked:
    // 10 + 3 + 6 = 19.
    EXPECT_THAT(Match().tokens[0], ElementsAre(19, 66, N, N));
    EXPECT_EQ(Body(1).Child("DiceText").Text(), "");
}

TEST_F(Tokens, TheDieChoiceStaysOnScreenAndPointsAtItsToken) {
    for (const int position : {63, 29, 12, 46, 2}) {
        SCOPED_TRACE(position);
        Arrange({}, {{0, {position, N, N, N}}});
        Play(1, 2);
        const Node panel = Popup("Panel");
        EXPECT_LE(std::abs(panel.WorldPosition().x) + panel.Size().x / 2, kCanvasSize.x / 2);
        // The panel may shift to stay on the canvas, so it is the arrow that has to line up with
        // the token.
        EXPECT_NEAR(Popup("Panel/Arrow").WorldPosition().x, Body(0).WorldPosition().x, 1);
        EXPECT_GT(panel.WorldPosition().y, Body(0).WorldPosition().y);
    }
}

TEST_F(Tokens, AResetForARejoinTakesItsSquareOnceFromTheWallListsAndCentresIt) {
    Arrange({}, {{0, {10, 10, 66, 66}}});
    const int wall = Engine().GetTokenOnPlayer(0, 0).tokenGlobalPosition;
    const int stack = Engine().GetTokenOnPlayer(0, 2).tokenGlobalPosition;
    // Two tokens share the square but it is listed once, so resetting one of the pair must remove
    // that sole entry.
    ASSERT_THAT(Engine().blockagePositionList, ElementsAre(wall));
    ASSERT_THAT(Engine().NotBolckagePositionList, ElementsAre(stack));

    for (const int token : {0, 2}) Engine().GetTokenOnPlayer(0, token).ResetToken();
    EXPECT_THAT(Engine().blockagePositionList, IsEmpty());
    EXPECT_THAT(Engine().NotBolckagePositionList, IsEmpty());
    for (const int token : {0, 2}) {
        EXPECT_EQ(Body(token).Position(), Vec2()) << token;
        EXPECT_FLOAT_EQ(Body(token).Scale(), 0.46F) << token;
    }
}

TEST_F(Tokens, WalkAtASteadyPaceAndPauseBetweenDice) {
    Arrange({}, {{0, {14, N, N, N}}});
    Throw(4, 4);
    AdvanceUntil([] { return Match().tokens[0][0] == 18; });
    const double start = Clock::instance->Now();
    AdvanceUntil([] { return Match().tokens[0][0] == 22; });
    // Both positions change as a walk starts, so the time between them is the first walk of four
    // squares plus the pause: 0.52 + 0.2 = 0.72 seconds.
    EXPECT_NEAR(Clock::instance->Now() - start, 4 * 0.13 + 0.2, 2 * kFrameTime);
}

}  // namespace
}  // namespace tavolux
