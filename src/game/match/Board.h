#pragma once

#include <array>

// A token's local position counts along its seat's own path; a global square is the same for everybody.
namespace tavolux {

inline constexpr int kSeatCount = 4;
inline constexpr int kFewestPlayers = 2;
inline constexpr int kTokensPerSeat = 4;
inline constexpr int kNone = -1;
// The board seat of the device's player.
inline constexpr int LOCAL_PLAYER_POSITION = 0;

// Local positions.
inline constexpr int START_POSITION = -1;
inline constexpr int kFirstHomeColumnPosition = 64;
inline constexpr int LAST_TOKEN_LOCAL_HOME_POSITION = 71;

// Global squares: the shared track, then the four home columns, where no wall forms.
inline constexpr int START_GLOBLE_NOT_WALL_POSITION = 67;
inline constexpr int LAST_GLOBLE_WALL_POSITION = 68;
inline constexpr int kSquareCount = 100;

// What can be played besides a die's value.
inline constexpr int kEntryValue = 5;
inline constexpr int kCaptureReward = 20;
inline constexpr int kHomeReward = 10;
inline constexpr int kPunishedDouble = 3;

using Roll = std::array<int, 2>;

constexpr bool IsDieValue(int value) {
    return value >= 1 && value <= 6;
}

constexpr bool IsLocalPosition(int position) {
    return position >= START_POSITION && position <= LAST_TOKEN_LOCAL_HOME_POSITION;
}

constexpr bool IsReward(int value) {
    return value == kCaptureReward || value == kHomeReward;
}

constexpr bool IsOnTrack(int square) {
    return square >= 0 && square <= START_GLOBLE_NOT_WALL_POSITION;
}

}  // namespace tavolux
