#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "engine/Node.h"
#include "game/match/Board.h"

namespace tavolux {

// What the match needs from a person before it can go on.
enum class Waiting { nothing, roll, token, die };

struct Choice {
    Node node;
    // Only for `Waiting::token`.
    int token = -1;
    // What a marked token may play, or the one value on a button of the die-choice popup.
    std::vector<int> values;
};

// By board seat, the local positions of its tokens.
using TokenPositions = std::map<int, std::array<int, kTokensPerSeat>>;

// Outside a match it has no turn and everything is empty.
struct MatchState {
    std::optional<int> turn;
    TokenPositions tokens;
    // Global squares, sorted.
    std::vector<int> walls;
    std::vector<int> ranking;
    bool over = false;
    // No token is on its way, and no move of the server's is still to be shown.
    bool idle = true;
    // The undo window is open.
    bool canUndo = false;
    Waiting waiting = Waiting::nothing;
    // Empty while a panel covers the board.
    std::vector<Choice> choices;
};

MatchState ReadMatchState();

}  // namespace tavolux
