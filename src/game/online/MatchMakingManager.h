#pragma once

#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "engine/Owner.h"
#include "game/account/ClassModel.h"
#include "game/online/MatchMakingProfileRollAnim.h"

namespace tavolux {

// The waiting room of an online match: its tiles, its pot and its room code.
class MatchMakingManager : public Manager<MatchMakingManager> {
public:
    // Finds the panel's parts when it first opens. Until then there is nothing to fill or to reset.
    void BindPanel(const Node& panel);

    // --- Tiles ---
    // Rolls the seats of a public room.
    void ProfileTrueForAnimationInMatchMakingTime();
    // Gives a tile to each player of the room who has none yet, in a private room too.
    void PublicRoomMatchMakingProfileSet();
    // A private room loses all its tiles, so that the next filling closes the gap.
    void SinglePlayerProfileReset(std::string_view iUserId);
    void ResetAllProfiles();

    // --- Starting ---
    void StartGameButtonTrueFalse(bool flag) const;
    void StartGamePlay();

    // --- The room code ---
    void ShareCodeSetInPanel(std::string_view code) const;
    static void WhatsAppShareRoomCode();
    static void ShareRoomCodeUseShareText();
    static void FbShare() { ShareRoomCodeUseShareText(); }

    // The first is the device's player's.
    std::deque<MatchMakingProfileRollAnim> profileList;
    Node codeSharePanel;
    Node centerVsTag;
    int playerCount = 0;
    bool isPlayerMatchMaking = false;
    // The room is full and its match about to start.
    bool isLockExitForMatchMaking = false;
    bool isAdmin = false;

private:
    using Tile = MatchMakingProfileRollAnim;

    // Null when nobody of that id is shown.
    Tile* TileOf(std::string_view iUserId);
    // Null when the player needs none, or none is left.
    Tile* FreeTileFor(std::string_view iUserId);
    void Welcome(Tile& tile, const GameRoom::PlayerData& player, std::int64_t fee);
    void ShowInviteButtons(bool onEmptySeats) const;
    void RoomFullAndCoinAnimStart(std::int64_t fee);
    void IncressOrDecreaseValueUsingTween(std::int64_t staringValue, std::int64_t endingValue, double timing,
                                          const Node& TextObject);
    void LockExit(bool locked);
    // How far the tiles stand to the left and right of the centre.
    void SetSpread(float spread) const;
    void TweenSpread(float to, Ease ease);

    std::vector<Node> invitePlayerButton;
    Node totalCoinParent;
    Node totalCoinTextBox;
    Node StartGameButton;
    Node backButton;
    Task spreading;
};

}  // namespace tavolux
