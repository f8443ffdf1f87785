/*
 * Prepares the board for a match: it keeps the chosen player count and colour, maps server seats
 * to board seats, then seats, names and dresses the players. The mapping must be set before
 * `InitializePlayerOnBoard`; the offline set-up does this itself, and without a mapping every
 * server seat leads to board seat 0. Seats are first collected in the match's list, and one later
 * pass over that list hands out colours and tokens.
 */
#include "game/match/BoardSetUP.h"

#include "game/account/APIManager.h"
#include "game/match/GamePlayManager.h"
#include "game/online/EmojiAndChatManager.h"
#include "game/online/MultiPlayerManager.h"
#include "game/rewards/InventoryManager.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/ScreenAdaption.h"
#include "game/screens/StackManager.h"
#include "game/screens/UiManager.h"
#include "platform/ImageDownloader.h"
#include "platform/PreferenceStore.h"

namespace tavolux {
namespace {

// The constructor of `BoardSetUP` already comes through here, so the `GamePlayManager` has to
// exist before it.
GamePlayManager& Match() {
    return *GamePlayManager::instance;
}

// Without a skin the dice are plain.
void DressDice(PlayerController& seat, const InventoryData::ProductData* skin) {
    if (skin == nullptr) return seat.SetMaterialTextureForDice("", ConstanKeys::diceSquare);
    seat.SetMaterialTextureForDice(skin->s3dImageUrl, skin->eModelType);
}

void DressGameScreen() {
    const UiManager& ui = *UiManager::instance;
    const Node canvas = ui.gamePlayScreen.Child("Game_Play_Canvas");
    canvas.Child("OnlineFunctionButtonParent").SetActive(GamePlayManager::IsOnline());
    canvas.Child("Booster_Button").SetActive(!GamePlayManager::IsOnline());
    const bool classic = ui.myGameVariation == GameVariation::classic;
    canvas.Child("TitalImage/Text").SetText(Localized(classic ? "STR_Classic_Mode" : "STR_Spanish_Mode"));
}

}  // namespace

BoardSetUP::BoardSetUP() : BoardObject(Match().objBoardParent.Child("Board")) {
    ScreenAdaption::Fit(Match().objBoardParent);
    GlobalCheck();
}

void BoardSetUP::SetPlayerColorInBoardSetUp(int colorNumber) {
    // A colour outside 0 to 3 becomes 0, so what is stored and saved is always a colour id.
    playerTokenColorValue = colorNumber >= 0 && colorNumber < kSeatCount ? colorNumber : 0;
    PreferenceStore::SetInt(PREF_COLOR_ID, playerTokenColorValue);
}

void BoardSetUP::ResetBoard() {
    totalOfPlayerCountInBoardToPlayGame = 0;
    playerTokenColorValue = 0;
    PreferenceStore::DeleteKey(PREF_COLOR_ID);
}

void BoardSetUP::SetTempMapping(int playerIndex) {
    auto& boardSeats = tempMappingArray.emplace();
    for (int serverSeat = 0; serverSeat < kSeatCount; ++serverSeat) {
        // Turns the table until `playerIndex` sits at board seat 0. With 1, the server seats 0, 1,
        // 2, 3 become 3, 0, 1, 2; adding `kSeatCount` keeps the difference from going negative
        // before the remainder is taken.
        boardSeats[serverSeat] = (serverSeat - playerIndex + kSeatCount) % kSeatCount;
    }
}

int BoardSetUP::GetPlayerLocalId(int playerServerPosition) const {
    return tempMappingArray ? tempMappingArray->at(playerServerPosition) : 0;
}

void BoardSetUP::FindMyUserIdAndSetMappingWithUseMynSeatNumber() {
    // If the device's player is not found in the room, the former mapping stays.
    if (const auto* player = MultiPlayerManager::instance->OwnRoomPlayer()) SetTempMapping(player->nSeat);
}

int BoardSetUP::FindPlayerIdFromUserId(std::string_view userId) const {
    const auto* player = MultiPlayerManager::instance->GetRoomPlayer(userId);
    return player != nullptr ? GetPlayerLocalId(player->nSeat) : kNone;
}

int BoardSetUP::GetServerId(int localId) const {
    // Searches the mapping in reverse. While there is no mapping the condition fails at once, and
    // the answer is `kNone`.
    for (int serverSeat = 0; tempMappingArray && serverSeat < kSeatCount; ++serverSeat) {
        if (GetPlayerLocalId(serverSeat) == localId) return serverSeat;
    }
    return kNone;
}

void BoardSetUP::OfflineGamePlaySetUp() {
    // Mapping around seat 0 leaves every number as it is, so offline the server seat and the board
    // seat are the same.
    SetTempMapping(0);
    InitializePlayerOnBoard(totalOfPlayerCountInBoardToPlayGame);
}

void BoardSetUP::InitializePlayerOnBoard(int playerSize) {
    BoardObject.Set("colorId", playerTokenColorValue);
    playerNameCounter = 0;
    for (int index = 0; index < playerSize; ++index) {
        // Two players take the server seats 0 and 2. If the device's player has server seat 2,
        // they land on the board seats 2 and 0, so he is at 0 and his opponent is across the
        // board.
        PlayerController& seat = Match().Seat(GetPlayerLocalId(ServerSeatOf(index, playerSize)));
        AddPlayerPlayPlayerOnBoardList(seat.playerId);
        seat.playingStatus = PlayingStatus::isPlaying;
        seat.root.Show();
        seat.myGiftButton.SetActive(GamePlayManager::IsOnline());
        GamePlayManager::IsOnline() ? SeatOnlinePlayer(seat) : SeatOfflinePlayer(seat);
    }
    // Has to follow the loop, because it walks the list of seats that the loop fills.
    HandOutColors();
    DressGameScreen();
    if (!GamePlayManager::IsOnline()) Match().TurnManager(kNone, true);
    // The dice ignore a tap while this stack holds anything, so entries left on it would block the
    // first roll.
    StackManager::instance->stack.clear();
}

void BoardSetUP::AddPlayerPlayPlayerOnBoardList(int playerId) {
    SetMember(Match().playPlayerOnBoard, &Match().Seat(playerId), true);
}

void BoardSetUP::GlobalCheck() {
    for (int square = 0; square < kSquareCount; ++square) {
        // Each global square gets a marker of its own, home columns included, so a marker can be
        // found by its square's number.
        const Node marker = Match().tilesWallHighLighter.Spawn(
            "WallMarker", "BoardHighlighter_" + std::to_string(square) + "_Clone");
        marker.Hide();
        marker.Set("vertical", GlobalPositions::isRowOrColumn[square] != 0);
        marker.SetPosition(GlobalPositions::globalPositionsList[square]);
    }
}

void BoardSetUP::SeatOfflinePlayer(const PlayerController& seat) {
    SetOflineGamePlayerName(seat.playerId);
    if (UiManager::instance->myOflineType == OflineType::local) {
        // The handler runs long after this call, so it keeps the id and not the reference to the
        // seat.
        seat.profileButton.OnTap(
            [id = seat.playerId] { UiManager::instance->OpenRemovePlayerPanel(true, id); });
    }
}

void BoardSetUP::SetOflineGamePlayerName(int playerId) {
    // The counter goes up before it is used and starts at 0 for each match, so names follow the
    // order of seating: with two players, board seats 0 and 2 are "Player 1" and "Player 2".
    SetPlayerName(playerId, "Player " + std::to_string(++playerNameCounter));
}

// Offline every seat wears the device user's dice.
void BoardSetUP::SetPlayerName(int playerId, const std::string& playerName) {
    PlayerController& seat = Match().Seat(playerId);
    DressDice(seat, InventoryManager::instance->OfflineDiceSkin(CurrentUser().oInverntory.iDiceInventoryId));
    seat.SetName(playerName, playerName);
}

void BoardSetUP::SeatOnlinePlayer(const PlayerController& seat) const {
    SetOnlineGamePlayerName(seat.playerId);
    seat.profileButton.OnTap([id = seat.playerId] { UiManager::instance->OpenProfile(true, id); });
    seat.myGiftButton.OnTap([id = seat.playerId] { EmojiAndChatManager::instance->GiftPanelButtonId(id); });
}

void BoardSetUP::SetOnlineGamePlayerName(int playerIndex) const {
    PlayerController& seat = Match().Seat(playerIndex);
    // The room knows its players by server seat, so the board seat is translated back first.
    const GameRoom::PlayerData& player =
        *MultiPlayerManager::instance->RoomPlayerAt(GetServerId(playerIndex));
    seat.SetOnlineName(FirstName(player.sName));
    DressDice(seat, InventoryManager::instance->DiceSkin(player.oInverntory.iDiceInventoryId));
    ImageDownloader::Load(seat.profilePicture, player.sProPic,
                          {.cached = playerIndex == LOCAL_PLAYER_POSITION});
}

// Every seat takes the colour of the nest it sits at.
void BoardSetUP::HandOutColors() const {
    for (PlayerController* seat : Match().playPlayerOnBoard) {
        // Colours run on around the board from the chosen one. With colour 2, the board seats 0,
        // 1, 2, 3 are Yellow, Blue, Red and Green.
        seat->playerColorNumber = (playerTokenColorValue + seat->playerId) % kSeatCount;
        seat->myColorName = playerColorName[seat->playerColorNumber];
        seat->root.Set("colorId", seat->playerColorNumber);
        TokenInitialize(*seat);
    }
}

void BoardSetUP::TokenInitialize(PlayerController& seat) {
    for (int tokenId = 0; tokenId < kTokensPerSeat; ++tokenId) {
        // Tokens are appended, so the seat's list must be empty here; otherwise the seat would
        // hold more than its four.
        seat.myTokenList.emplace_back(seat.myTokenTransform, seat.playerId, tokenId, seat.playerColorNumber);
        SetTokenAtTheNestPosition(seat.playerId, tokenId, START_POSITION);
    }
}

void BoardSetUP::SetTokenAtTheNestPosition(int playerId, int tokenId, int positionIndex) {
    const TokenController& token = Match().GetTokenOnPlayer(playerId, tokenId);
    // A nest slot depends on the seat and the token, while a square's place is the same for
    // everybody. Apart from `START_POSITION`, the index must therefore be a global square and not
    // a local position.
    token.root.SetPosition(positionIndex == START_POSITION
                               ? Match().Seat(playerId).playerTokenNestPosition[tokenId]
                               : GlobalPositions::globalPositionsList[positionIndex]);
    token.SetPose({}, TokenController::kFullScale);
}

}  // namespace tavolux
