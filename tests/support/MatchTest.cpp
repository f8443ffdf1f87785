/*
 * Sets up offline matches at chosen positions and plays them with fixed dice. The actions go
 * through TapChoice, which insists that the match is waiting for just that kind of input, and then
 * mostly through Settle, which runs the game on to the next decision and checks the board.
 * Situation puts the state into a short text for comparisons and failure messages.
 */
#include "support/MatchTest.h"

#include <algorithm>

#include "driver/BoardChecker.h"
#include "game/match/BoardSetUP.h"
#include "game/screens/UiManager.h"

namespace tavolux {
namespace {

// In game time, not real time.
constexpr double kLongestWait = 60;
// A captured token's flight to its nest, and a little more.
constexpr double kFlightTime = 0.6;

}  // namespace

MatchTest::MatchTest() {
    Preset("Language", "English");
    Launch();
    SkipSplash();
}

// The position is the index of the square on the seat's path: on a path 5, 6, 7, square 6 gives 1.
// A square that is not on it gives the path's length.
int MatchTest::On(int seat, int square) {
    const auto& path = GlobalPositions::playersPosition.at(seat);
    return static_cast<int>(std::ranges::find(path, square) - path.begin());
}

void MatchTest::Arrange(const OfflineMatch& match, const TokenPositions& positions) {
    UiManager& ui = *UiManager::instance;
    Engine().GameReset();
    ui.myGameMode = GameMode::ofline;
    ui.myOflineType = match.type;
    ui.myGameVariation = match.variation;
    ui.OpenMenuMenu(false);
    ui.gamePlayScreen.Show();
    BoardSetUP::instance->SetPlayerSizeInBoardSetUp(match.seats);
    BoardSetUP::instance->OfflineGamePlaySetUp();
    // No frame is advanced between the setup and the last token, so play begins from the finished
    // position. A seat that is listed needs a place for each of its tokens.
    for (const auto& [seat, tokens] : positions) {
        for (int token = 0; token < kTokensPerSeat; ++token) {
            Engine().SetTokenOnPosition(seat, token, tokens.at(token));
        }
    }
    Settle();
}

// The dice must be fixed before the tap that rolls them.
void MatchTest::Throw(int first, int second) const {
    Driver::FixDice(first, second);
    TapChoice(Waiting::roll, [](const Choice&) { return true; });
}

void MatchTest::Play(int first, int second) const {
    Throw(first, second);
    Settle();
}

void MatchTest::TapToken(int token) const {
    TapChoice(Waiting::token, [&](const Choice& choice) { return choice.token == token; });
    Settle();
}

// Compares the first value of a choice only.
void MatchTest::TapDie(int value) const {
    TapChoice(Waiting::die, [&](const Choice& choice) { return choice.values.front() == value; });
    Settle();
}

void MatchTest::Settle() const {
    AdvanceUntil([] { return Match().over || Match().waiting != Waiting::nothing; });
    // The match may already wait for input while a captured token is still flying; checking the
    // board earlier would catch it on its way.
    game->Advance(kFlightTime);
    EXPECT_THAT(BrokenInvariants(), testing::IsEmpty());
}

// The condition is tested before the first frame, so one that already holds costs no game time.
// The ASSERT leaves this method only: after a failure the caller carries on.
void MatchTest::AdvanceUntil(const std::function<bool()>& isDone) const {
    const double deadline = Clock::instance->Now() + kLongestWait;
    while (!isDone()) {
        ASSERT_LT(Clock::instance->Now(), deadline) << "Stuck while " << Situation();
        game->Advance(kFrameTime);
    }
}

std::string MatchTest::Situation() {
    const MatchState match = Match();
    // Has to come first, as the turn is dereferenced below.
    if (!match.turn) return match.over ? "over" : "no match";
    std::string text = std::to_string(*match.turn);
    if (match.waiting == Waiting::nothing) return text + " is busy";
    if (match.waiting == Waiting::roll) return text + " rolls";
    text += match.waiting == Waiting::die ? " picks die" : " picks";
    for (const Choice& choice : match.choices) {
        text += match.waiting == Waiting::die ? " " : ' ' + std::to_string(choice.token) + ':';
        for (const int value : choice.values) text += std::to_string(value) + ',';
        // Drops the comma after the last value: "0:3,4," becomes "0:3,4".
        text.pop_back();
    }
    return text;
}

// Works on one copy of the state, so the found choice stays valid until the tap. The ASSERT
// returns before an end iterator could be dereferenced.
void MatchTest::TapChoice(Waiting waiting, const std::function<bool(const Choice&)>& isWanted) const {
    const MatchState match = Match();
    const auto choice = std::ranges::find_if(match.choices, isWanted);
    ASSERT_TRUE(match.waiting == waiting && choice != match.choices.end()) << "But " << Situation();
    game->Tap(choice->node);
}

}  // namespace tavolux
