/*
 * Shows how a match ended, and what a room is played for. WinnerPanelOnOff fills one row per
 * winner, from the server's result or from the local match, while ShowOwnFinish fills just the top
 * row; both open the panel through OpenWinnerPanel. Rows are only ever shown while filling, so
 * hiding and blanking them is left to ReSetWinnerPopUp when the panel closes. The room information
 * panel is separate and reads the current mode, variant and room each time it opens.
 */
#include "game/screens/UiManager.h"

#include <ranges>

#include "engine/Log.h"
#include "game/match/BoardSetUP.h"
#include "game/match/GamePlayManager.h"
#include "game/online/EmojiAndChatManager.h"
#include "game/online/MultiPlayerManager.h"
#include "game/rewards/AdManager.h"
#include "game/rewards/BonusAndRewardManager.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/SoundsManager.h"
#include "platform/ImageDownloader.h"

namespace tavolux {
namespace {

constexpr std::string_view kRows = "BG/PopUp";
constexpr std::string_view kRowName = "BG/TMP_NewWinner_Popup_Username";
constexpr std::string_view kRowCoins = "BG/TMP_NewWinner_Popup_CoinText";
constexpr std::string_view kRowCoinIcon = "BG/TMP_NewWinner_Popup_CoinText/Coin_Image";
constexpr std::string_view kRowPicture = "BG/ProfileParent/ProfileBackImage/ProfileRawImage";

constexpr float kHighlightY = -20;
constexpr double kHighlightGlideTime = 0.5;
constexpr double kHighlightTurnTime = 5;

// Used twice: as the name of the label's node and as the key of its localized text.
constexpr std::string_view kEntryText = "TMP_Globle_Publlic_Entry_Title";
constexpr std::string_view kPrizeText = "BG/TMP_RoomInformation_WinAmount_CoinAmount";
constexpr Vec2 kRoomInfoOffset{55, -18};

// The highlight is part of the first row, so it marks rank 0 and is hidden whenever that row is.
Node HighlightOf(const Node& winnerPanel) {
    return winnerPanel.Child(kRows).Child(0).Child("BG/Highlighter_Image");
}

// The rank counts from 0 and must have a row under kRows. Empty coins hide the coin icon as well,
// which is how offline results come to show names alone.
Node ShowRow(const Node& winnerPanel, int rank, std::string_view name, std::string_view coins) {
    Node row = winnerPanel.Child(kRows).Child(rank);
    row.Show();
    row.Child(kRowName).SetText(name);
    row.Child(kRowCoins).SetText(coins);
    row.Child(kRowCoinIcon).SetActive(!coins.empty());
    return row;
}

// An offline match has no room, and so no stakes.
void ShowStakes(const Node& facts, const GameRoom::Data* room) {
    const Node entry = facts.Child("RoomEntryText_Parernt");
    entry.SetActive(room != nullptr);
    if (room)
        entry.Child(kEntryText).SetText(Localized(kEntryText) + UiManager::FormatPriceValue(room->nFee));

    // Goes through all the seats, not just the prizes, so that rows left from another room are
    // hidden. With two prizes, rows 0 and 1 are shown and the rest are not; with no room, none is.
    for (int rank = 0; rank < kSeatCount; ++rank) {
        const Node row = facts.Child("WinAmountText_Parent_" + std::to_string(rank));
        const bool hasPrize = room && rank < std::ssize(room->aWinningAmount);
        row.SetActive(hasPrize);
        if (hasPrize) row.Child(kPrizeText).SetText(UiManager::FormatPriceValue(room->aWinningAmount[rank]));
    }
}

}  // namespace

// Opening fills the rows before the panel appears. Closing blanks them, so the next result starts
// from empty rows even if it has fewer winners.
void UiManager::WinnerPanelOnOff(bool flag) {
    if (!flag) {
        startAnim.Hide();
        ReSetWinnerPopUp();
        BonusAndRewardManager::instance->BonusAnimReStart();
        return ClosePanel(winnerPanel);
    }

    myGameMode == GameMode::online ? SetOnlineWinnerPopUp() : SetOfflineWinnerPopUp();
    OpenWinnerPanel();
    TweenMoveY(HighlightOf(winnerPanel), kHighlightY, kHighlightGlideTime);
}

// Fills no row itself; ShowOwnFinish does so right after. The highlight is put in place at once
// instead of gliding there, and closing shares the full clean-up above.
void UiManager::WinnerSinglePanelOnOff(bool flag) {
    if (!flag) return WinnerPanelOnOff(false);
    OpenWinnerPanel();
    HighlightOf(winnerPanel).SetY(kHighlightY);
}

void UiManager::ShowOwnFinish(const GameRoom::PlayerData& player, std::string_view coinsWon) {
    WinnerSinglePanelOnOff(true);
    const Node row = ShowRow(winnerPanel, 0, player.sName, coinsWon);
    ImageDownloader::Load(row.Child(kRowPicture), player.sProPic);
}

// The part common to both ways of opening. The highlight's spin started here goes on until
// ReSetWinnerPopUp cancels it, so the panel should be closed through WinnerPanelOnOff or
// WinnerSinglePanelOnOff.
void UiManager::OpenWinnerPanel() {
    EmojiAndChatManager::instance->ClosePanels();
    SoundsManager::WinSound();
    winnerPanel.Child("BG/Home_Button").OnTap(WithClick([] {
        AdManager::instance->ShowInterstitial("HomeButton");
    }));
    // Whoever sees this panel is out of the match, with nothing left to watch.
    winnerPanel.Child("BG/Watch_Button").Hide();

    const Node highlight = HighlightOf(winnerPanel);
    highlight.Show();
    Spin(highlight, kHighlightTurnTime);

    SoundsManager::RoketParticalSound();
    firePartical.Show();
    startAnim.Show();
    OpenPanel(winnerPanel);
}

void UiManager::ReSetWinnerPopUp() const {
    const Node highlight = HighlightOf(winnerPanel);
    highlight.Hide();
    // Ends both the spin and the glide; hiding the node is not relied on to stop them.
    CancelTweens(highlight);

    for (const Node& row : winnerPanel.Child(kRows).Children()) {
        row.Hide();
        row.Child(kRowName).SetText("");
        row.Child(kRowCoins).SetText("");
        row.Child(kRowCoinIcon).Show();
        // An empty address clears the picture. Offline results load none, so an online winner's
        // face would otherwise stay beside an offline name.
        ImageDownloader::Load(row.Child(kRowPicture), "");
    }
}

// The order of aWinner is the ranking: its first entry goes to row 0. Entries beyond kSeatCount
// are dropped, as there is one rank per seat.
void UiManager::SetOnlineWinnerPopUp() const {
    int rank = 0;
    for (const auto& winner :
         MultiPlayerManager::instance->winnerData.aWinner | std::views::take(kSeatCount)) {
        const int seat = BoardSetUP::instance->FindPlayerIdFromUserId(winner.iUserId);
        // The user is recognised by seat, not by name. The match also hides the auto-play arrow on
        // that seat, and only the user's own picture is cached.
        const bool isOwn = seat == LOCAL_PLAYER_POSITION;
        if (isOwn) {
            Log("Online Popup set and player 0 auto indicatior false =>", seat);
            GamePlayManager::instance->Seat(seat).myProfile.Child("Arrow_Turn_IndicatorForAutoButton").Hide();
        }
        const Node row =
            ShowRow(winnerPanel, rank++, FirstName(winner.sName), FormatPriceValue(winner.nTokenWon));
        ImageDownloader::Load(row.Child(kRowPicture), winner.sProPic, {.cached = isOwn});
    }
}

// The position in winnerPlayerIndex is the rank and the value is the seat: with {2, 0}, seat 2
// gets the first row and seat 0 the second.
void UiManager::SetOfflineWinnerPopUp() const {
    const GamePlayManager& match = *GamePlayManager::instance;
    int rank = 0;
    for (const int seat : match.winnerPlayerIndex)
        ShowRow(winnerPanel, rank++, match.Seat(seat).playerName, "");
}

void UiManager::RoomInfoPanelOnOff(bool flag) {
    SoundsManager::UIButtonClickSound();
    const bool classic = myGameVariation == GameVariation::classic;
    Log("Mode Name => ", classic ? "classic" : "spanish");

    if (flag) {
        roomInfoPanel.Child("EmptyBack_Button").OnTap([this] { RoomInfoPanelOnOff(false); });
        const Node box = roomInfoPanel.Child("BG");
        const auto& room = MultiPlayerManager::instance->gameRoomDataObject;
        // Both tests are needed: room data may be absent, and if any is still held during an
        // offline match it must not be shown as that match's stakes.
        ShowStakes(box.Child("Panel"), myGameMode == GameMode::online && room ? &room->oData : nullptr);
        box.Child("Panel/ModeText_Parent/TMP_RoomInformation_ModeName")
            .SetText(Localized(classic ? "TMP_RoomInformation_ModeName" : "STR_RoomInformation_ModeName"));
        // Translate is relative, so the box goes back to the button first. Otherwise the offset
        // would add up with every opening.
        box.SetWorldPosition(gamePlayHeaderPanel.Child("InfoButton").WorldPosition());
        box.Translate(kRoomInfoOffset);
    }
    SetPopupOpen(roomInfoPanel, flag);
}

}  // namespace tavolux
