/*
 * Plays whole matches with an automatic player, for two to four seats, both variations and both
 * kinds of opponent. A BoardChecker examines the board at the steps PlayToEnd reports, and the end
 * is judged by the ranking and the winner panel.
 */
#include "driver/BoardChecker.h"
#include "support/MatchTest.h"

namespace tavolux {
namespace {

using testing::Each;
using testing::IsEmpty;

using Setting = std::tuple<int, GameVariation, OflineType>;

class WholeMatch : public MatchTest, public testing::WithParamInterface<Setting> {};

// Googletest accepts only letters, digits and underscores here; three seats, spanish and local
// give 3SpanishLocal.
std::string NameOf(const testing::TestParamInfo<Setting>& test) {
    const auto [seats, variation, type] = test.param;
    return std::to_string(seats) + (variation == GameVariation::classic ? "Classic" : "Spanish") +
           (type == OflineType::cpu ? "Computer" : "Local");
}

INSTANTIATE_TEST_SUITE_P(Seeded, WholeMatch,
                         testing::Combine(testing::Values(2, 3, 4),
                                          testing::Values(GameVariation::classic, GameVariation::spanish),
                                          testing::Values(OflineType::cpu, OflineType::local)),
                         NameOf);

TEST_P(WholeMatch, ReachesTheWinnerPanelWithTheBoardAlwaysInOrder) {
    const auto [seats, variation, type] = GetParam();
    // The computer's panel offers only two or four seats.
    if (seats == 3 && type == OflineType::cpu) {
        Arrange({seats, variation, type});
    } else {
        StartMatch(*game, {seats, variation, type});
    }
    BoardChecker checker;
    ASSERT_TRUE(AutoPlayer(*game, seats).PlayToEnd([&] {
        EXPECT_THAT(checker.Look(), IsEmpty()) << testing::PrintToString(Match().tokens);
        // Ends the match at the first failure, so one bad position is not reported again at later
        // steps.
        return !HasFailure();
    })) << Situation();
    // Guards against a checker that found nothing because it hardly looked.
    EXPECT_GT(checker.PositionsChecked(), 50);

    game->Advance(1);
    EXPECT_TRUE(Shown("Winner_Panel"));
    MatchState match = Match();
    ASSERT_EQ(match.ranking.size(), seats);
    // The last in the ranking is placed without bringing all four tokens home.
    for (int rank = 0; rank < seats - 1; ++rank) EXPECT_THAT(match.tokens[match.ranking[rank]], Each(H));
    EXPECT_THAT(match.tokens[match.ranking.back()], testing::Not(Each(H)));
}

}  // namespace
}  // namespace tavolux
