#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Singleton.h"
#include "game/match/PlayerController.h"

namespace tavolux {

// Seats the players of a match. The device's player always sits at board seat 0, whatever his server seat.
class BoardSetUP : public Singleton<BoardSetUP> {
public:
    static constexpr std::string_view PREF_COLOR_ID = "colorId";
    // By colour id.
    static constexpr std::array<std::string_view, kSeatCount> playerColorName = {"Red", "Green", "Yellow",
                                                                                 "Blue"};

    BoardSetUP();

    // --- The coming match ---
    void SetPlayerSizeInBoardSetUp(int playerSize) { totalOfPlayerCountInBoardToPlayGame = playerSize; }
    void SetPlayerColorInBoardSetUp(int colorNumber);
    void ResetBoard();

    // 0 while nothing is selected.
    int totalOfPlayerCountInBoardToPlayGame = 0;
    int playerTokenColorValue = 0;

    // --- Server seats and board seats ---
    // Two players sit opposite each other.
    static int ServerSeatOf(int index, int playerCount) { return playerCount == 2 ? 2 * index : index; }
    void SetTempMapping(int playerIndex);
    void FindMyUserIdAndSetMappingWithUseMynSeatNumber();
    int GetPlayerLocalId(int playerServerPosition) const;
    // Both answer `kNone` for someone who is not in the room.
    int FindPlayerIdFromUserId(std::string_view userId) const;
    int GetServerId(int localId) const;

    // The board seat of each server seat.
    std::optional<std::array<int, kSeatCount>> tempMappingArray;

    // --- Seating ---
    void OfflineGamePlaySetUp();
    void InitializePlayerOnBoard(int playerSize);
    // At its nest slot for `START_POSITION`, else on that global square.
    static void SetTokenAtTheNestPosition(int playerId, int tokenId, int positionIndex);
    void AddPlayerPlayPlayerOnBoardList(int playerId);
    void SetOflineGamePlayerName(int playerId);
    void SetPlayerName(int playerId, const std::string& playerName);
    void SetOnlineGamePlayerName(int playerIndex) const;

    const Node BoardObject;

private:
    static void GlobalCheck();
    void SeatOfflinePlayer(const PlayerController& seat);
    void SeatOnlinePlayer(const PlayerController& seat) const;
    void HandOutColors() const;
    static void TokenInitialize(PlayerController& seat);

    int playerNameCounter = 0;
};

}  // namespace tavolux
