#include "game/screens/UiManager.h"

#include "engine/Log.h"
#include "game/match/GamePlayManager.h"
#include "game/rewards/AdManager.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/SoundsManager.h"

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

constexpr Vec2 kRoomInfoOffset{55, -18};

Node HighlightOf(const Node& winnerPanel) {
    return winnerPanel.Child(kRows).Child(0).Child("BG/Highlighter_Image");
}

}  // namespace

void UiManager::WinnerPanelOnOff(bool flag) {
    startAnim.SetActive(flag);
    if (!flag) {
        ReSetWinnerPopUp();
        return ClosePanel(winnerPanel);
    }

    SoundsManager::WinSound();
    winnerPanel.Child("BG/Home_Button").OnTap(WithClick([] {
        AdManager::instance->ShowInterstitial("HomeButton");
    }));

    const Node highlight = HighlightOf(winnerPanel);
    highlight.Show();
    Spin(highlight, kHighlightTurnTime);
    TweenMoveY(highlight, kHighlightY, kHighlightGlideTime);

    SoundsManager::RoketParticalSound();
    firePartical.Show();

    winnerPanel.Child("BG/Watch_Button").Hide();
    SetOfflineWinnerPopUp();
    OpenPanel(winnerPanel);
}

void UiManager::ReSetWinnerPopUp() const {
    const Node highlight = HighlightOf(winnerPanel);
    highlight.Hide();
    CancelTweens(highlight);

    for (const Node& row : winnerPanel.Child(kRows).Children()) {
        row.Hide();
        row.Child(kRowName).SetText("");
        row.Child(kRowCoins).SetText("");
        row.Child(kRowCoinIcon).Show();
        row.Child(kRowPicture).SetImage("");
    }
}

void UiManager::SetOfflineWinnerPopUp() const {
    const GamePlayManager& match = *GamePlayManager::instance;
    int rank = 0;
    for (const int seat : match.winnerPlayerIndex) {
        const Node row = winnerPanel.Child(kRows).Child(rank++);
        row.Show();
        row.Child(kRowName).SetText(match.Seat(seat).playerName);
        row.Child(kRowCoins).SetText("");
        row.Child(kRowCoinIcon).Hide();
    }
}

void UiManager::RoomInfoPanelOnOff(bool flag) {
    SoundsManager::UIButtonClickSound();
    const bool classic = myGameVariation == GameVariation::classic;
    Log("Mode Name => ", classic ? "classic" : "spanish");

    if (flag) {
        roomInfoPanel.Child("EmptyBack_Button").OnTap([this] { RoomInfoPanelOnOff(false); });
        const Node box = roomInfoPanel.Child("BG");
        box.Child("Panel/RoomEntryText_Parernt").Hide();
        box.Child("Panel/WinAmountText_Parent_0").Hide();
        box.Child("Panel/ModeText_Parent/TMP_RoomInformation_ModeName")
            .SetText(Localized(classic ? "TMP_RoomInformation_ModeName" : "STR_RoomInformation_ModeName"));
        box.SetWorldPosition(gamePlayHeaderPanel.Child("InfoButton").WorldPosition());
        box.Translate(kRoomInfoOffset);
    }
    SetPopupOpen(roomInfoPanel, flag);
}

}  // namespace tavolux
