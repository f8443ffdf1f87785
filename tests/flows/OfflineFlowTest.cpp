/*
 * Plays through the offline menus, set-up panels and match screen by tapping, and checks which
 * match starts and what is left when it ends. The choice under test is the trio of mode, type and
 * variation in UiManager, together with the colour given to each board seat. Many cases run one
 * after another in the same launched game, so each has to end on the bare menu before the next
 * begins. ExpectTheBareMenu is that common end point, and it catches panels or selections that
 * outlive their match.
 */
#include <cmath>
#include <tuple>

#include "game/match/BoardSetUP.h"
#include "game/match/GamePlayManager.h"
#include "game/screens/UiManager.h"
#include "support/GameTest.h"

namespace tavolux {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using Taps = std::vector<std::string_view>;

class OfflineFlow : public GameTest {
protected:
    // The language is set before Launch so that the game starts with it; the texts compared below
    // are English. GoogleTest builds a new fixture for each test, so each test launches the game
    // anew.
    OfflineFlow() {
        Preset("Language", "English");
        Launch();
        SkipSplash();
    }

    static UiManager& Ui() { return *UiManager::instance; }
    // The tuple holds copies, so it is a snapshot that later taps do not change.
    static auto Selection() { return std::tuple(Ui().myGameMode, Ui().myOflineType, Ui().myGameVariation); }
    void TapAll(const Taps& paths) const {
        for (const auto path : paths) Tap(path);
    }

    // By board seat.
    static std::vector<int> Colors() {
        // A hidden seat yields kNone, so the result has an entry for each board seat and its index
        // is the seat id.
        std::vector<int> colors;
        for (int id = 0; id < kSeatCount; ++id) {
            const PlayerController& seat = GamePlayManager::instance->Seat(id);
            colors.push_back(seat.root.IsShown() ? seat.playerColorNumber : kNone);
        }
        return colors;
    }

    // The names of the visible top-level nodes must match exactly and in order, so a panel left
    // open fails here by name even if it is no longer on the stack.
    void ExpectTheBareMenu() const {
        std::vector<std::string> shown;
        for (const Node& node : Scene::instance->Root().Children()) {
            if (node.IsShown()) shown.push_back(node.Name());
        }
        // The banners' layer stays up, empty, on every screen.
        EXPECT_THAT(shown, ElementsAre("Menu_Bg", "SafeArea", "Notification_Panel"));
        EXPECT_TRUE(Shown("MainMenu_Screen"));
        EXPECT_FALSE(Shown("GamePlay_Screen"));
        EXPECT_THAT(Stack(), IsEmpty());
        EXPECT_THAT(Selection(), FieldsAre(GameMode::menu, OflineType::menu, GameVariation::menu));
    }
};

// One after the other in the same game, so that each also shows that the one before left nothing behind.
TEST_F(OfflineFlow, EveryEntryStartsTheMatchThatWasChosen) {
    struct Case {
        Taps taps;
        OflineType type;
        GameVariation variation;
        std::vector<int> colors;
    };
    using OflineType::cpu, OflineType::local, GameVariation::classic, GameVariation::spanish;
    // Seat 0 gets the chosen colour and the others follow round the board: yellow is 2, so four
    // seats read 2, 3, 0, 1. Two players sit opposite each other in seats 0 and 2, so blue, which
    // is 3, faces 1. The last case picks blue, goes back and starts another kind of match, which
    // must begin with colour 0 again.
    const std::vector<Case> cases = {
        {{"Computer_Button", "Spanish_Button", "Yellow_Button", "Players_4", "Start_Button"},
         cpu,
         spanish,
         {2, 3, 0, 1}},
        {{"Offline_Button", "2Player/Button", "Blue/Button"}, local, classic, {3, kNone, 1, kNone}},
        {{"Local_Button", "Spanish_Button", "Players_3", "Start_Button"}, local, spanish, {0, 1, 2, kNone}},
        {{"Computer_Button", "Start_Button"}, cpu, classic, {0, kNone, 2, kNone}},
        {{"Offline_Button", "4Player/Button", "BTN_Spanish", "Green/Button"}, local, spanish, {1, 2, 3, 0}},
        {{"Computer_Button", "Blue_Button", "Back_Button", "Local_Button", "Start_Button"},
         local,
         classic,
         {0, kNone, 2, kNone}},
    };
    for (const auto& [taps, type, variation, colors] : cases) {
        SCOPED_TRACE(testing::PrintToString(taps));
        TapAll(taps);
        EXPECT_FALSE(Shown("MainMenu_Screen"));
        EXPECT_THAT(Stack(), IsEmpty());
        EXPECT_THAT(Selection(), FieldsAre(GameMode::ofline, type, variation));
        EXPECT_EQ(Colors(), colors);
        EXPECT_EQ(Text("TitalImage/Text"), variation == classic ? "Classic Mode" : "Spanish Mode");
        // The text is read only when the label is showing, because the && stops before it
        // otherwise.
        const bool hinted = Shown("TMP_GamePlay_Center_Info_Text") &&
                            Text("TMP_GamePlay_Center_Info_Text").starts_with("You can remove");
        // Seat 1 is taken only when three or four play, so this expects the hint about removing
        // players in local matches of more than two.
        EXPECT_EQ(hinted, type == local && colors[1] != kNone);
        TapAll({"Menu_Button", "Leave_Button", "Yes_Button"});
        ExpectTheBareMenu();
    }
}

TEST_F(OfflineFlow, TheBackKeyLeavesEverySetUpPanelWithNothingSelected) {
    const std::vector<Taps> cases = {{"Computer_Button", "Green_Button"},
                                     {"Local_Button", "Spanish_Button"},
                                     {"Offline_Button"},
                                     {"Offline_Button", "3Player/Button"}};
    for (const Taps& taps : cases) {
        SCOPED_TRACE(testing::PrintToString(taps));
        TapAll(taps);
        Back();
        ExpectTheBareMenu();
        // Green was picked in the first case, so 0 here means that the choice was undone and not
        // just that the panel closed.
        EXPECT_EQ(BoardSetUP::instance->playerTokenColorValue, 0);
    }
}

TEST_F(OfflineFlow, TheNameRowsFollowTheSeatCount) {
    // Also checks that a row accepts a name exactly when its player takes part. The height is
    // rounded so that it can be compared as a whole number.
    const auto row = [&](std::string_view name) {
        const Node node = game->Find(name);
        const bool plays = node.Child("Select_Image").IsShown();
        EXPECT_EQ(node.Child("InputField").IsInteractable(), plays);
        return std::tuple(node.Child("InputField/Placeholder").Text(), plays, std::lround(node.Y()));
    };
    TapAll({"Local_Button", "Players_3"});
    EXPECT_THAT(row("TWO"), FieldsAre("Player 2", true, 80));
    EXPECT_THAT(row("THREE"), FieldsAre("Player 3", true, 0));
    EXPECT_THAT(row("FOUR"), FieldsAre("Player 4", false, -80));
    Tap("Players_2");
    // Two players use opposite seats, so the third row becomes "Player 2" and moves up to 80,
    // while the second row is switched off and takes its place at 0.
    EXPECT_THAT(row("THREE"), FieldsAre("Player 2", true, 80));
    EXPECT_THAT(row("TWO"), FieldsAre("Player 3", false, 0));
}

TEST_F(OfflineFlow, TheSharedDialogAsksToLeaveAMatchAndToQuitTheMenu) {
    TapAll({"Computer_Button", "Start_Button"});
    Back();
    EXPECT_EQ(Text("TMP_Heading_AskMeConfirmation"), "Leave Game");
    Tap("No_Button");
    EXPECT_TRUE(Shown("GamePlay_Screen"));
    EXPECT_THAT(Stack(), IsEmpty());
    Back();
    Tap("Yes_Button");
    ExpectTheBareMenu();

    // The same dialog now asks about quitting, because no match is running. A second Back counts
    // as No; only Yes ends the game.
    Back();
    EXPECT_EQ(Text("TMP_Heading_AskMeConfirmation"), "Quit");
    Back();
    ExpectTheBareMenu();
    EXPECT_FALSE(game->HasQuit());
    Back();
    Tap("Yes_Button");
    EXPECT_TRUE(game->HasQuit());
}

TEST_F(OfflineFlow, TheMatchMenuMakesWayForWhatItOpens) {
    TapAll({"Local_Button", "Start_Button", "Menu_Button"});
    Back();
    EXPECT_THAT(Stack(), IsEmpty());
    const std::vector<std::pair<std::string_view, std::string>> entries = {
        {"Rules_Button", "Rules_Panel"},
        {"Settings_Button", "Setting_Panel"},
        {"Leave_Button", "AskForConfirmation_Panel"},
        {"Dice_Button", "Message_Panel"},
    };
    for (const auto& [button, panel] : entries) {
        TapAll({"Menu_Button", button});
        // The opened panel is alone on the stack, so the match menu has closed. One Back is then
        // enough to reach the match again for the next entry.
        EXPECT_THAT(Stack(), ElementsAre(panel));
        Back();
    }
}

TEST_F(OfflineFlow, NoPopupOutlivesAMatchThatEndedBeneathIt) {
    // The first case opens no popup at all; it is there to try the back key on the finished match.
    for (const Taps& taps : std::vector<Taps>{{},
                                              {"Menu_Button"},
                                              {"Menu_Button", "Leave_Button"},
                                              {"Menu_Button", "Rules_Button"},
                                              {"InfoButton"},
                                              {"Booster_Button"}}) {
        SCOPED_TRACE(testing::PrintToString(taps));
        TapAll({"Computer_Button", "Start_Button"});
        TapAll(taps);
        // Ends the match by calling the winner panel directly, while the popup from the taps above
        // may still be open.
        Ui().WinnerPanelOnOff(true);
        if (taps.empty()) {
            Back();
            EXPECT_THAT(Stack(), IsEmpty()) << "the back key asked to leave a finished match";
        }
        game->Advance(1);
        Tap("Home_Button");
        ExpectTheBareMenu();
    }
}

TEST_F(OfflineFlow, ABoosterIsChosenSwappedAndCleared) {
    // Choosing a booster closes its panel, so Booster_Button is tapped again to see the result.
    // The panel is open at this point although the stack is empty.
    TapAll({"Computer_Button", "Start_Button", "Booster_Button", "BTN_Low", "Booster_Button"});
    EXPECT_THAT(Stack(), IsEmpty());
    EXPECT_TRUE(Shown("BTN_Low/IMG_Green") && Shown("BTN_High/IMG_Red"));
    Tap("BTN_High");
    EXPECT_EQ(Ui().boosterType, BoosterType::high);
    EXPECT_FALSE(Shown("BoostDice_Panel"));
    // Tapping the booster that is already chosen clears the choice, and both buttons turn red.
    TapAll({"Booster_Button", "BTN_High"});
    EXPECT_EQ(Ui().boosterType, BoosterType::nun);
    EXPECT_TRUE(Shown("BTN_Low/IMG_Red") && Shown("BTN_High/IMG_Red"));
}

TEST_F(OfflineFlow, APlayerIsRemovedOnlyAfterYesAndNeverOnceFinished) {
    const std::string picture = "/Profile/Profile_Parent/ProfileBack_Button";
    GamePlayManager& match = *GamePlayManager::instance;
    // Each answer gets a seat of its own: No for seat 1, the back key for seat 2 and Yes for seat
    // 3, so only the last may have left.
    TapAll(
        {"Local_Button", "Players_4", "Start_Button", "Player_1" + picture, "BG/No", "Player_2" + picture});
    Back();
    TapAll({"Player_3" + picture, "BG/Yes"});
    EXPECT_THAT(Stack(), IsEmpty());
    EXPECT_FALSE(match.Seat(1).isLeft);
    EXPECT_FALSE(match.Seat(2).isLeft);
    EXPECT_TRUE(match.Seat(3).isLeft);

    // Sets the finished state directly instead of playing the match out. The same picture that
    // opened the dialog before must now open nothing.
    match.Seat(1).isWin = true;
    Tap("Player_1" + picture);
    EXPECT_THAT(Stack(), IsEmpty());
}

}  // namespace
}  // namespace tavolux
