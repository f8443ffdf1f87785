#pragma once

#include <array>

#include "engine/Vec2.h"
#include "game/Lists.h"
#include "game/match/Board.h"

// The board's geometry, in board units from its centre. The board is four copies of one quarter, each turned
// a quarter-turn counter-clockwise from the one before; seat 0's nest is at the bottom left.
namespace tavolux::GlobalPositions {

using Path = std::array<int, LAST_TOKEN_LOCAL_HOME_POSITION + 1>;
using Slots = std::array<Vec2, kTokensPerSeat>;
// By local position: the way to push a token's ring so that it lies ahead of the token.
using RingOffsets = std::array<Vec2, LAST_TOKEN_LOCAL_HOME_POSITION>;

inline constexpr float plusValue = 0.2F;
inline constexpr float minusValue = -0.2F;

inline constexpr std::array specialPositionIndex = {0, 17, 34, 51};
inline constexpr std::array safPositionIndex = {0, 7, 12, 17, 24, 29, 34, 41, 46, 51, 58, 63};

// By global square.
extern const std::array<Vec2, kSquareCount> globalPositionsList;
// 1 on the vertical arms, where tokens that share a square spread sideways.
extern const std::array<int, kSquareCount> isRowOrColumn;

// By seat.
extern const std::array<Path, kSeatCount> playersPosition;
extern const std::array<Slots, kSeatCount> playerNestPosition;
extern const std::array<Slots, kSeatCount> TogetherAdjustmentInLastHomePosition;
extern const RingOffsets tokenRingPositionOne;
extern const RingOffsets tokenRingPositionPlayerTwo;
extern const RingOffsets tokenRingPositionPlayerThree;
extern const RingOffsets tokenRingPositionPlayerFour;

// By the number of tokens that share a square, less one.
extern const std::array<Slots, kTokensPerSeat> MorthenTokenAdjustmentPositionRow;
extern const std::array<Slots, kTokensPerSeat> MorthenTokenAdjustmentPositionColumn;
inline constexpr std::array MorthenTokenAdjustmentScale = {0.4F, 0.3F, 0.3F, 0.3F};

// The squares beside the track's inner corners, and the side to which a ring gives way there.
inline constexpr std::array cornerPostionArray = {3, 4, 20, 21, 37, 38, 54, 55};
inline constexpr std::array cornerPostionArrayValue = {plusValue,  plusValue,  minusValue, plusValue,
                                                       minusValue, minusValue, plusValue,  minusValue};

constexpr bool IsSafe(int square) {
    return Contains(safPositionIndex, square);
}

}  // namespace tavolux::GlobalPositions
