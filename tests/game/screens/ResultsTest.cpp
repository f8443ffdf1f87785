/*
 * Checks the winner panel and the room information panel, offline and online. Tests start from a
 * running match made by StartMatch, fill in the result or room data by hand, open the panel and
 * read its labels back. Offline rankings come from the seats in GamePlayManager, online ones from
 * the winner data in MultiPlayerManager. StartMatch sets an offline game, so online tests change
 * the mode after calling it.
 */
#include "game/match/BoardSetUP.h"
#include "game/match/GamePlayManager.h"
#include "game/online/MultiPlayerManager.h"
#include "game/screens/UiManager.h"
#include "support/GameTest.h"

namespace tavolux {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Results : public GameTest {
protected:
    // The constructor runs anew for each test, so each starts at the menu. The language is preset
    // before Launch so that texts can be compared in English.
    Results() {
        Preset("Language", "English");
        Launch();
        SkipSplash();
    }

    static UiManager& Ui() { return *UiManager::instance; }

    // The mode, type and variation are set before the board is prepared, and the menu makes way
    // for the game screen last.
    static void StartMatch(int seats) {
        Ui().myGameMode = GameMode::ofline;
        Ui().myOflineType = OflineType::local;
        Ui().myGameVariation = GameVariation::classic;
        BoardSetUP::instance->SetPlayerSizeInBoardSetUp(seats);
        BoardSetUP::instance->OfflineGamePlaySetUp();
        Ui().OpenMenuMenu(false);
        Ui().gamePlayScreen.Show();
    }

    // The seats are given in finishing order: {2, 0, 3, 1} puts seat 2 in the first row. The
    // second that passes gives the animations time to move, which the check on the rays' rotation
    // counts on.
    void FinishInOrder(const std::vector<int>& seats) const {
        GamePlayManager& match = *GamePlayManager::instance;
        for (const int seat : seats) match.Seat(seat).playerName = "Seat " + std::to_string(seat);
        match.winnerPlayerIndex = seats;
        Ui().WinnerPanelOnOff(true);
        game->Advance(1);
    }

    std::vector<std::string> Texts(std::string_view path) const {
        std::vector<std::string> texts;
        for (const Node& label : game->FindAll(path)) texts.push_back(label.Text());
        return texts;
    }

    std::vector<std::string> RankedNames() const { return Texts("TMP_NewWinner_Popup_Username"); }
};

TEST_F(Results, AnOfflineMatchEndsInACelebrationOfNamesOnlyThatTheBackKeyLeavesOpen) {
    StartMatch(4);
    // Reading the sounds also empties the record, so this call throws away what was played on the
    // way here.
    Sounds();
    FinishInOrder({2, 0, 3, 1});

    EXPECT_THAT(RankedNames(), ElementsAre("Seat 2", "Seat 0", "Seat 3", "Seat 1"));
    EXPECT_THAT(Sounds(), ElementsAre("sounds/win.wav", "sounds/rocket.wav"));
    EXPECT_FALSE(Shown("PopUp/Rank_1/BG/TMP_NewWinner_Popup_CoinText/Coin_Image"));
    EXPECT_FALSE(Shown("Watch_Button"));
    EXPECT_TRUE(Shown("Roket"));
    const Node rays = game->Find("Highlighter_Image");
    EXPECT_NEAR(rays.Y(), -20, 0.01);
    // The rays turn by about 72 degrees in the second that FinishInOrder lets pass; the tolerance
    // of 2 allows for the frame steps.
    EXPECT_NEAR(rays.Rotation(), -72, 2);

    Back();
    EXPECT_TRUE(Shown("Winner_Panel"));
    // The celebration has no stack entry, so the back key finds nothing to close.
    EXPECT_THAT(Stack(), IsEmpty());
}

TEST_F(Results, HomeEndsTheCelebrationAndTheNextRankingStartsEmpty) {
    StartMatch(4);
    FinishInOrder({2, 0, 3, 1});
    const Node rays = game->Find("Highlighter_Image");

    Tap("Winner_Panel/BG/Home_Button");
    EXPECT_TRUE(Shown("MainMenu_Screen"));
    for (const auto* gone : {"Winner_Panel", "Fireworks_Panel", "Confetti_Panel"})
        EXPECT_FALSE(Shown(gone)) << gone;
    // An unchanged angle after another second shows that the animation has stopped, not just been
    // hidden.
    const float angle = rays.Rotation();
    game->Advance(1);
    EXPECT_EQ(rays.Rotation(), angle);

    StartMatch(2);
    // A shorter ranking than before, so rows left over from the four-player match would show up as
    // extra names.
    FinishInOrder({0, 2});
    EXPECT_THAT(RankedNames(), ElementsAre("Seat 0", "Seat 2"));
    EXPECT_TRUE(Shown("Roket"));
}

TEST_F(Results, OfflineRoomInformationNamesOnlyTheVariantBesideItsButton) {
    StartMatch(2);
    for (const auto& [variation, name] :
         {std::pair{GameVariation::spanish, "Spanish"}, {GameVariation::classic, "Classic"}}) {
        Ui().myGameVariation = variation;
        Tap("InfoButton");
        EXPECT_THAT(Stack(), ElementsAre("RoomInfo_Panel"));
        EXPECT_EQ(Text("ModeText_Parent/TMP_RoomInformation_ModeName"), name);
        EXPECT_FALSE(Shown("RoomEntryText_Parernt"));
        EXPECT_FALSE(Shown("TMP_RoomInformation_WinAmount_CoinAmount"));
        // The panel is placed relative to the button: 55 units to the right and 18 below, as y
        // grows upwards.
        const Vec2 offset =
            game->Find("RoomInfo_Panel/BG").WorldPosition() - game->Find("InfoButton").WorldPosition();
        EXPECT_NEAR(offset.x, 55, 0.01);
        EXPECT_NEAR(offset.y, -18, 0.01);

        // The two rounds try the two ways of closing, the back key first and then the button
        // behind the panel.
        variation == GameVariation::spanish ? Back() : Tap("RoomInfo_Panel/EmptyBack_Button");
        EXPECT_FALSE(Shown("RoomInfo_Panel"));
        EXPECT_THAT(Stack(), IsEmpty());
    }
}

TEST_F(Results, TheFinalRankingReplacesAnOwnFinishAndStopsAtTheLastRow) {
    StartMatch(4);
    Ui().myGameMode = GameMode::online;
    GameRoom::PlayerData own;
    own.sName = "Ana Ruiz";
    // The amount is a ready-made text here and appears as it is, "1500", whereas the final ranking
    // formats its number as "1.5k".
    Ui().ShowOwnFinish(own, "1500");
    EXPECT_THAT(RankedNames(), ElementsAre("Ana Ruiz"));
    EXPECT_THAT(Texts("TMP_NewWinner_Popup_CoinText"), ElementsAre("1500"));
    EXPECT_FALSE(Shown("Watch_Button"));

    // Five winners for four rows: the last is left out. Names are cut to their first word, and the
    // row from the own finish must not remain as a fifth.
    for (const auto& [name, coins] : std::vector<std::pair<std::string, std::int64_t>>{
             {"Bo Li", 5'000'000'000}, {"Ana Ruiz", 1500}, {"Cy", 0}, {"Di", 0}, {"Ed", 0}}) {
        auto& winner = MultiPlayerManager::instance->winnerData.aWinner.emplace_back();
        winner.sName = name;
        winner.nTokenWon = coins;
    }
    Ui().WinnerPanelOnOff(true);
    EXPECT_THAT(RankedNames(), ElementsAre("Bo", "Ana", "Cy", "Di"));
    EXPECT_THAT(Texts("TMP_NewWinner_Popup_CoinText"), ElementsAre("5000M", "1.5k", "0", "0"));
}

TEST_F(Results, OnlineRoomInformationListsTheStakesOfThePresentRoomOnly) {
    StartMatch(2);
    Ui().myGameMode = GameMode::online;
    // The reference points into the object just created, so the later change to room reaches the
    // panel without setting up a new one.
    GameRoom::Data& room = MultiPlayerManager::instance->gameRoomDataObject.emplace().oData;
    room.nFee = 2500;
    room.aWinningAmount = {7500, 4, 3, 2, 1};
    Tap("InfoButton");
    EXPECT_EQ(Text("TMP_Globle_Publlic_Entry_Title"), "Entry: 2.5k");
    // Five amounts are given but the panel has room for four.
    EXPECT_THAT(Texts("TMP_RoomInformation_WinAmount_CoinAmount"), ElementsAre("7.5k", "4", "3", "2"));

    Ui().AllPanelFalse();
    // One amount after four shows that rows from the previous opening are cleared away.
    room.aWinningAmount = {200};
    Tap("InfoButton");
    EXPECT_THAT(Texts("TMP_RoomInformation_WinAmount_CoinAmount"), ElementsAre("200"));
}

}  // namespace
}  // namespace tavolux
