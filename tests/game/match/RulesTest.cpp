/*
 * Checks the rules of the match with tables of short situations, and with two tests of their own
 * for captures on the start square and for the computer's choice of move. Each row arranges the
 * tokens, throws a given roll, makes its taps and compares every seat's tokens and a one-line
 * summary of what the match waits for. The rows run once for each variation, and a row can be
 * limited to one of them. Steps without a tap are those the match takes by itself.
 */
#include "support/MatchTest.h"

namespace tavolux {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

enum class Variants { both, classic, spanish };
using enum Variants;

// Seat 0 rolls and makes its taps. Its local positions are also the squares' numbers; 0, 7 and 12 are safe.
struct Rule {
    const char* says;
    Variants variants;
    TokenPositions before;
    Roll roll;
    // Tokens, or values while the die-choice popup is open.
    std::vector<int> taps;
    // Only the seats that changed.
    TokenPositions after;
    // The expected summary. In 0 picks 0:5,1 2:1, seat 0 is to choose and may move token 0 by 5 or
    // 1 and token 2 by 1; 0 picks die 6 3 stands for the open popup, and 1 rolls for the next
    // seat's turn.
    const char* then;
};

class Rules : public MatchTest, public testing::WithParamInterface<GameVariation> {
protected:
    using SeatTokens = TokenPositions::value_type;

    void Check(const std::vector<Rule>& rules, int doublesSoFar = 0) {
        for (const Rule& rule : rules) {
            // The classic run leaves out the Spanish rows and the other way round. Rows marked
            // both match neither and are always played.
            if (rule.variants == (GetParam() == GameVariation::classic ? spanish : classic)) continue;
            SCOPED_TRACE(rule.says);
            Arrange({.variation = GetParam()}, rule.before);
            // Has to follow the arrangement and come before the throw. With 2 given, a double in
            // the row is the third in succession.
            Engine().SetTurnCounter(doublesSoFar);
            // Starts from the arranged state of all seats, so a seat that the row does not list
            // must end up unchanged. The copy has to be taken before the throw.
            TokenPositions expected = Match().tokens;
            for (const auto& [seat, tokens] : rule.after) expected[seat] = tokens;

            Play(rule.roll[0], rule.roll[1]);
            // What a number means is decided at the moment of each tap. With 10 and 30, a roll of
            // 6 and 3 and the taps 1, 3, 0, token 1 is picked, the popup takes the 3 and moves it
            // to 33, and token 0 gets the 6 and reaches 16.
            for (const int tap : rule.taps) Match().waiting == Waiting::die ? TapDie(tap) : TapToken(tap);
            EXPECT_EQ(Match().tokens, expected);
            EXPECT_EQ(Situation(), rule.then);
        }
    }

    static SeatTokens Mine(int a, int b = N, int c = N, int d = N) { return {0, {a, b, c, d}}; }
    static SeatTokens Lone(int seat, int square) { return {seat, {On(seat, square), N, N, N}}; }
    // Two tokens of one seat on the same square form a wall.
    static SeatTokens Wall(int seat, int square) {
        return {seat, {On(seat, square), On(seat, square), N, N}};
    }
    static SeatTokens Nest(int seat) { return {seat, {N, N, N, N}}; }
};

// The names follow the order of the values, so index 0 has to remain the classic variation.
INSTANTIATE_TEST_SUITE_P(Variant, Rules, testing::Values(GameVariation::classic, GameVariation::spanish),
                         [](const auto& test) { return test.index == 0 ? "Classic" : "Spanish"; });

// clang-format off
TEST_P(Rules, EnteringAndMoving) {
    // A five enters before anything else is moved, unless two own tokens stand on 0. With 0, 0 and
    // a roll of 1 and 5, the 1 is played first and takes a token to 1; then the five can bring the
    // third one in. After a double the same seat rolls again, even if it could not move.
    Check({
        {"without a five the turn passes", both, {}, {3, 4}, {}, {}, "1 rolls"},
        {"even a useless double rolls again", both, {}, {2, 2}, {}, {}, "0 rolls"},
        {"a five enters, the other die moves", both, {}, {3, 5}, {}, {Mine(3)}, "1 rolls"},
        {"a sum of five enters and uses both dice", both, {Mine(10)}, {2, 3}, {}, {Mine(10, 0)}, "1 rolls"},
        {"two fives enter two", both, {Mine(N, 10)}, {5, 5}, {}, {Mine(0, 10, 0)}, "0 rolls"},
        {"with an empty nest a five is a move", both, {Mine(1, 10, 67, H)}, {5, 1}, {}, {}, "0 picks 0:5,1 1:5,1 2:1"},
        {"one's own wall bars the entry", both, {Mine(0, 0, 9)}, {5, 1}, {}, {}, "0 picks 0:5,1 1:5,1 2:5,1"},
        {"the five enters once the wall opens", both, {Mine(0, 0)}, {1, 5}, {}, {Mine(1, 0, 0)}, "1 rolls"},
        {"a lone token asks which die", both, {Mine(10)}, {6, 3}, {}, {}, "0 picks die 6 3"},
        {"a lone token plays a double by itself", both, {Mine(10)}, {4, 4}, {}, {Mine(18)}, "0 rolls"},
        {"the dice may be split", both, {Mine(10, 30)}, {6, 3}, {1, 3, 0}, {Mine(16, 33)}, "1 rolls"},
        {"tokens on one square need no choice", both, {Mine(10, 10)}, {6, 3}, {}, {Mine(16, 10)}, "0 picks 0:3 1:3"},
    });
}

TEST_P(Rules, Captures) {
    // The capture reward is moved at once, before the other die. From 10, the 3 captures on 13,
    // the 20 leads to 33 and the 6 to 39. With a rival on 33 the reward captures as well and earns
    // another 20: 53, and then 59. A wall on 25 stops the reward, which is lost, and the 6 goes
    // from 13 to 19.
    Check({
        {"a capture earns 20", both, {Mine(10), Lone(2, 13)}, {3, 6}, {3}, {Mine(39), Nest(2)}, "1 rolls"},
        {"passing captures nothing", both, {Mine(10), Lone(2, 13)}, {3, 6}, {6}, {Mine(19)}, "1 rolls"},
        {"the reward may capture too", both, {Mine(10), Lone(2, 13), Lone(3, 33)}, {3, 6}, {3}, {Mine(59), Nest(2), Nest(3)}, "1 rolls"},
        {"the reward comes before a five", both, {Mine(0, 0, 60), Lone(1, 3)}, {3, 5}, {0, 3}, {Mine(3, 0, 60), Nest(1)}, "0 picks 0:20 1:20"},
        {"a blocked reward is lost, the die is not", both, {Mine(10), Lone(2, 13), Wall(3, 25)}, {3, 6}, {3}, {Mine(19), Nest(2)}, "1 rolls"},
        {"a lost reward may end the turn", both, {Mine(52), Lone(1, 61)}, {3, 6}, {3}, {Mine(61), Nest(1)}, "1 rolls"},
        {"a held safe square is closed", classic, {Mine(4), Lone(1, 7), Wall(2, 9)}, {3, 6}, {}, {}, "1 rolls"},
        {"a held safe square is shared", spanish, {Mine(4), Lone(1, 7), Wall(2, 9)}, {3, 6}, {}, {Mine(7)}, "1 rolls"},
        {"a held safe square may be passed", both, {Mine(4), Lone(1, 7)}, {6, 6}, {}, {Mine(16)}, "0 rolls"},
    });
}

TEST_P(Rules, RivalsOnTheStartSquare) {
    // A roll of 2 and 3 enters as a sum of five. When the entry captures and no other token is in
    // play, the new token takes the reward itself and goes from 0 to 20. In the Spanish variation
    // a single rival may stay beside it, and one is sent off only where two tokens already stand.
    Check({
        {"entering captures a lone rival", classic, {Lone(2, 0)}, {2, 3}, {}, {Mine(20), Nest(2)}, "1 rolls"},
        {"entering joins a lone rival", spanish, {Lone(2, 0)}, {2, 3}, {}, {Mine(0)}, "1 rolls"},
        {"a rival wall bars the entry", classic, {Mine(10), Wall(2, 0)}, {2, 3}, {}, {}, "0 picks die 2 3"},
        {"the later token of a rival wall goes", spanish, {Wall(2, 0)}, {2, 3}, {}, {Mine(20), Lone(2, 0)}, "1 rolls"},
        {"the later colour of a shared wall goes", spanish, {Lone(2, 0), Lone(3, 0)}, {2, 3}, {}, {Mine(20), Nest(3)}, "1 rolls"},
        {"a rival beside one's own token goes", spanish, {Mine(0), Lone(2, 0)}, {2, 3}, {}, {Mine(20, 0), Nest(2)}, "1 rolls"},
        {"a rival's start square is only safe", spanish, {Mine(14), Lone(1, 17), Wall(2, 19)}, {3, 6}, {}, {Mine(17)}, "1 rolls"},
    });
}

TEST_P(Rules, Walls) {
    // From 10 with a wall on 14, the 4 would reach it and the 6 would pass it, so neither can be
    // played. A double must open one's own wall if it can: of two tokens on 10, the classic
    // variation moves the first and the Spanish one the last. The token left behind is then not
    // offered for the second 4, so the choice names the moved token and the one on 30.
    Check({
        {"a wall is neither reached nor passed", both, {Mine(10), Wall(2, 14)}, {4, 6}, {}, {}, "1 rolls"},
        {"a wall may be walked up to", both, {Mine(10), Wall(2, 14)}, {6, 3}, {}, {Mine(13)}, "1 rolls"},
        {"one's own wall blocks too", both, {Mine(10, 14, 14, 30)}, {4, 6}, {}, {}, "0 picks 1:4,6 2:4,6 3:4,6"},
        {"a shared wall blocks", spanish, {Mine(4), Lone(1, 7), Lone(2, 7)}, {3, 4}, {}, {}, "1 rolls"},
        {"a double opens a wall with its first token", classic, {Mine(10, 10, 30)}, {4, 4}, {}, {Mine(14, 10, 30)}, "0 picks 0:4 2:4"},
        {"a double opens a wall with its last token", spanish, {Mine(10, 10, 30)}, {4, 4}, {}, {Mine(10, 14, 30)}, "0 picks 1:4 2:4"},
        {"the partner may not follow", classic, {Mine(10, 10), Wall(2, 16)}, {4, 4}, {}, {Mine(14, 10)}, "0 rolls"},
        {"a wall that cannot open stays", both, {Mine(10, 10, 30), Wall(2, 13)}, {4, 4}, {}, {Mine(10, 10, 38)}, "0 rolls"},
        {"nor does it open onto a held safe square", classic, {Mine(10, 10, 30), Lone(1, 12)}, {2, 2}, {}, {Mine(10, 10, 34)}, "0 rolls"},
        {"of two walls the first opens", classic, {Mine(30, 10, 10, 30)}, {2, 2}, {}, {Mine(32, 10, 10, 30)}, "0 picks 0:2 1:2 2:2"},
        {"two walls leave a free choice", spanish, {Mine(30, 10, 10, 30)}, {2, 2}, {}, {}, "0 picks 0:2 1:2 2:2 3:2"},
        {"a double opens a shared wall", spanish, {Mine(7, 30), Lone(1, 7)}, {2, 2}, {}, {Mine(9, 30)}, "0 picks 0:2 1:2"},
        {"opening comes before entering", classic, {Mine(10, 10)}, {5, 5}, {}, {Mine(15, 10, 0)}, "0 rolls"},
    });
}

TEST_P(Rules, ComingHome) {
    // Home lies at step 71, so from 68 it takes a 3, and a 4 is too much. The reward of 10 is
    // played like the one for a capture: with 68, 61 and 65, the 3 brings the first token home,
    // the 10 takes the second from 61 to 71, and the 4 moves the third to 69. From 65 the 10 would
    // lead to 75 and is lost.
    Check({
        {"home needs the exact count", both, {Mine(68)}, {4, 2}, {}, {Mine(70)}, "1 rolls"},
        {"home earns 10", both, {Mine(68, 20)}, {6, 3}, {0}, {Mine(H, 36)}, "1 rolls"},
        {"an unusable 10 is lost, the die is not", both, {Mine(68, 65)}, {3, 4}, {0}, {Mine(H, 69)}, "1 rolls"},
        {"the 10 may bring another token home", both, {Mine(68, 61, 65, H)}, {3, 4}, {0}, {Mine(H, H, 69, H)}, "1 rolls"},
        {"the home column has no walls", both, {Mine(65, 65, 62, H)}, {3, 3}, {2}, {Mine(68, 65, 65, H)}, "0 rolls"},
        {"the home column is not the track", both, {Mine(62), Wall(1, 64), Lone(2, 65)}, {3, 3}, {}, {Mine(68)}, "0 rolls"},
        {"a winner's double is not repeated", both, {Mine(68, H, H, H)}, {3, 3}, {}, {Mine(H, H, H, H)}, "1 rolls"},
    });
}

TEST_P(Rules, TheThirdDouble) {
    // The dice of the third double are not played: the token farthest ahead goes back, the others
    // keep their squares, and the turn passes in spite of the double. Tokens already home do not
    // count as the leader. If two share the lead, the first of them goes.
    Check({
        {"the leader goes back", both, {Mine(10, 40, 20)}, {1, 1}, {}, {Mine(10, N, 20)}, "1 rolls"},
        {"its wall opens", both, {Mine(10, 40, 40)}, {1, 1}, {}, {Mine(10, N, 40)}, "1 rolls"},
        {"so does a shared one", spanish, {Mine(7), Lone(1, 7)}, {1, 1}, {}, {Nest(0)}, "1 rolls"},
        {"home is spared, its column is not", both, {Mine(H, 70, 70)}, {1, 1}, {}, {Mine(H, N, 70)}, "1 rolls"},
        {"with all in the nest the turn just passes", both, {}, {5, 5}, {}, {}, "1 rolls"},
        {"a token at home stays there", both, {Mine(H)}, {5, 5}, {}, {}, "1 rolls"},
        {"any other roll is played", both, {Mine(10)}, {1, 2}, {1}, {Mine(13)}, "1 rolls"},
    }, /*doublesSoFar=*/2);
}
// clang-format on

TEST_F(MatchTest, CapturesOnTheStartSquareNeverLetAThirdTokenIn) {
    // The wall on square 3 makes every reward unusable.
    Arrange({.variation = GameVariation::spanish},
            {{1, {On(1, 3), On(1, 3), N, N}}, {2, {On(2, 0), On(2, 0), N, N}}});
    // Each five brings in a token and sends off one of seat 2's. After both, seat 0 has two tokens
    // of its own on the square, and the double gives it another roll.
    Play(5, 5);
    EXPECT_THAT(Match().tokens[2], ElementsAre(N, N, N, N));
    // The next five can neither enter, as the own wall now bars it, nor move a token past square
    // 3. The 6 is blocked there too, so the turn passes.
    Play(5, 6);
    EXPECT_THAT(Match().tokens[0], ElementsAre(0, 0, N, N));
    EXPECT_THAT(Match().walls, ElementsAre(0, 3));
    EXPECT_EQ(Situation(), "1 rolls");
}

TEST_F(MatchTest, TheComputerPrefersACaptureThenAWallThenItsLeader) {
    // Everything is counted along the computer's own path, where 7 is safe.
    struct Case {
        const char* says;
        std::array<int, 4> tokens;
        std::vector<int> rivals;
        Roll roll;
        std::array<int, 4> afterFirstMove;
    };
    // The computer looks at the first die and at the sum of both. With a rival on 18, a token on
    // 10 and a roll of 2 and 6, the sum of 8 captures, so that token starts with 2. With a rival
    // on 16 and a roll of 4 and 6, only the second die would hit; that is not seen, and the leader
    // goes from 40 to 44.
    const Case cases[] = {
        {"the leader runs", {N, 10, N, 40}, {}, {3, 6}, {N, 10, N, 43}},
        {"a wall beats the leader", {10, 13, 40, N}, {}, {3, 6}, {13, 13, 40, N}},
        {"a wall with both dice", {10, 19, 40, N}, {}, {3, 6}, {13, 19, 40, N}},
        {"a capture beats a wall", {10, 13, 20, 40}, {23}, {3, 6}, {10, 13, 23, 40}},
        {"a capture with both dice", {N, 10, N, 40}, {18}, {2, 6}, {N, 12, N, 40}},
        {"the second die alone is overlooked", {10, 40, N, N}, {16}, {4, 6}, {10, 44, N, N}},
        {"the first of two captures", {20, 35, N, N}, {23, 38}, {3, 6}, {23, 35, N, N}},
        {"a capture past the track's last square", {49, 55, N, N}, {53}, {4, 3}, {53, 55, N, N}},
        {"a safe rival is no target", {4, 40, N, N}, {7}, {3, 6}, {4, 43, N, N}},
        {"nor is a wall", {10, 40, N, N}, {19, 19}, {3, 6}, {10, 43, N, N}},
        {"a lone token takes the first die", {10, N, N, N}, {}, {6, 3}, {16, N, N, N}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.says);
        std::array rivals{N, N, N, N};
        // The cases give rivals on seat 1's path, so they are first turned into squares of the
        // board and then into positions of seat 3.
        std::ranges::transform(test.rivals, rivals.begin(),
                               [](int local) { return On(3, Engine().Seat(1).myGlobalPath[local]); });
        Arrange({4, GameVariation::spanish, OflineType::cpu}, {{1, test.tokens}, {3, rivals}});
        // Seat 0 has no five and nothing to move, so its throw only hands the turn to the
        // computer.
        Throw(1, 2);
        AdvanceUntil([] { return Match().turn == 1; });
        // Fixed only when it is seat 1's turn, so that seat 0's throw cannot use up the values.
        Driver::FixDice(test.roll[0], test.roll[1]);
        // Ends at the first change of the computer's tokens, before its second move. Until then,
        // no choice may be offered to the player.
        AdvanceUntil([&] {
            EXPECT_THAT(Match().choices, IsEmpty());
            return Match().tokens[1] != test.tokens;
        });
        EXPECT_EQ(Match().tokens[1], test.afterFirstMove);
    }
}

}  // namespace
}  // namespace tavolux
