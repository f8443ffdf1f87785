#pragma once

#include "driver/AutoPlayer.h"
#include "game/match/GamePlayManager.h"
#include "support/GameTest.h"

namespace tavolux {

// An offline match whose positions and dice the test decides.
class MatchTest : public GameTest {
protected:
    static constexpr int N = START_POSITION;
    static constexpr int H = LAST_TOKEN_LOCAL_HOME_POSITION;

    // Starts at the main menu, in English.
    MatchTest();

    static GamePlayManager& Engine() { return *GamePlayManager::instance; }
    static MatchState Match() { return Driver::Match(); }
    // The local position at which `seat` stands on a square. The four before its start are not on its path.
    static int On(int seat, int square);

    // Replaces any running match. Tokens arrive in seat order; those of other seats stay in their nests.
    void Arrange(const OfflineMatch& match, const TokenPositions& positions = {});
    // Taps the dice and returns at once.
    void Throw(int first, int second) const;
    // These run on until a person is needed again or the match is over, then check the board.
    void Play(int first, int second) const;
    void TapToken(int token) const;
    void TapDie(int value) const;
    void Settle() const;

    void AdvanceUntil(const std::function<bool()>& isDone) const;
    // "1 rolls", "0 picks 0:3,4 2:3" (tokens and their values), "0 picks die 6 3", "1 is busy" or "over".
    static std::string Situation();

private:
    void TapChoice(Waiting waiting, const std::function<bool(const Choice&)>& isWanted) const;
};

}  // namespace tavolux
