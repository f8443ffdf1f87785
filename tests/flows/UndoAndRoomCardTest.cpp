/*
 * Plays one-on-one matches against a bot through the game's own buttons, with a local test server
 * keeping the room, the diamonds and the count of refused requests. The fixture signs in, sets the
 * balance on the server, fetches it and plays on until the player may roll. From there a test
 * fixes the dice, throws, and either presses undo while its window is open or lets it run out.
 * Other tests refuse a rejoin or open the players' cards. Results are read twice, from what the
 * screen shows and from what the server booked.
 */
#include <algorithm>

#include "game/account/APIManager.h"
#include "game/account/Balance.h"
#include "game/match/GamePlayManager.h"
#include "game/online/MultiPlayerManager.h"
#include "game/online/TimerController.h"
#include "game/online/UndoDiceManager.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/UiManager.h"
#include "platform/PreferenceStore.h"
#include "support/ServerTest.h"

namespace tavolux {
namespace {

// One on one against a bot, in a room that sells three undos at 5, 10 and 15 diamonds.
class AgainstABot : public ServerTest {
protected:
    // The balance is JSON, not an integer, so that a test can send totals that no 64-bit integer
    // holds, such as 1e300. The room is configured before the sign-in and the balance fetched
    // before the match, so undo is judged by the new total from the first roll on.
    void StartMatchWith(const nlohmann::json& diamonds) {
        server.Post("/test/rooms/config", {{"botWait", 0}, {"turnTime", 600'000}, {"seed", 1}});
        SignIn();
        server.Post("/test/profile", {{"nDiamond", diamonds}});
        // The server's total, as its profile reply brings it.
        APIManager::instance->GetProfileApi();
        Settle();
        Tap("OneOnOne_Button");
        Settle();
        game->Advance(1);
        Tap("SelectOnlineColor_Panel/BG/Red/Button");
        game->Advance(1);
        Tap("Create_Button");
        AwaitOwnRoll();
    }

    void AwaitOwnRoll() const {
        Until([] { return Driver::Match().waiting == Waiting::roll; });
    }

    // Needs the player to be awaiting a roll. The dice are fixed before the tap, since the tap is
    // what rolls them.
    void Throw(int first, int second) const {
        Driver::FixDice(first, second);
        game->Tap("Player_0/Dice");
    }

    void AwaitWindow() const {
        Until([this] { return Window() > 0; });
    }

    // The server refuses the rejoin after a drop of the socket, which leaves a second one due in a while.
    void RefuseTheRejoin(std::string_view message) const {
        // The refusal is scripted before the sockets drop, so that the first rejoin already meets
        // it. It answers that one rejoin; the next is answered normally.
        server.Post("/test/script-ack",
                    {{"event", "reqJoinRoom"}, {"answer", {{{"message", message}}, nullptr}}});
        server.Post("/test/drop-sockets");
        Until([] { return !MultiPlayerManager::instance->IsSocketConnected(); });
        // Either outcome ends the wait. A game that wrongly gave up its room then fails at the
        // caller's expectations instead of hanging here.
        Until([this] {
            return Shown("PNL_CoustomToast") || !PreferenceStore::HasKey(ConstanKeys::PREF_I_ROOMID);
        });
    }
    // The events that reached the server, oldest first.
    std::vector<std::string> SocketEvents() const {
        std::vector<std::string> events;
        for (const auto& each : server.Post("/test/socket-requests")) events.push_back(each["event"]);
        return events;
    }
    // Callers compare this with an earlier count, so joins made while the match was starting don't
    // matter.
    long Joins() const { return std::ranges::count(SocketEvents(), "reqJoinRoom"); }

    // Zero while no window is open; otherwise the fill grows to about a half after one second.
    float Window() const { return game->Find("Undo_Button/Fill_Image").Fill(); }
    static bool IsOffered() { return UndoDiceManager::instance->isWithUndoOption; }
    // Tells two throws apart: a five brings the first token out, as with 5 and 2, while 1 and 2
    // leave it at the start.
    static bool HasEntered() { return Driver::Match().tokens.at(0).front() != START_POSITION; }
    nlohmann::json Room() const { return server.Post("/test/room"); }
};

class Undo : public AgainstABot {
protected:
    Undo() { Preset(UndoDiceManager::PREF_UNDO, "on"); }
};

TEST_F(AgainstABot, AFreshInstallOffersNoUndoUntilItIsSwitchedOn) {
    // Five diamonds are exactly the first fee, so only the switch can be what withholds the offer.
    StartMatchWith(5);
    EXPECT_FALSE(IsOffered());
    Tap("Undo_Button");
    EXPECT_EQ(Text("TMP_Title_Undo"), "Undo is off");
    EXPECT_EQ(Text("TMP_Undo_UndoLeft_Text"), "3");

    Tap("Undo_OnOff_Toggle_Button");
    EXPECT_TRUE(Shown("Undo_OnOff_Toggle_Button/On"));
    EXPECT_EQ(PreferenceStore::GetString(UndoDiceManager::PREF_UNDO), "on");
    EXPECT_TRUE(IsOffered()) << "exactly the fee is enough";
    Tap("Undo_Panel/EmptyBack_Button");
    EXPECT_FALSE(Shown("Undo_Panel"));
}

TEST_F(Undo, AWindowLeftAloneConfirmsTheRollForNothing) {
    StartMatchWith(20);
    Throw(5, 2);
    AwaitWindow();
    game->Advance(1);
    EXPECT_NEAR(Window(), 0.5, 0.05);
    // The roll is held back while the window is open; the token enters only once it has closed.
    EXPECT_FALSE(HasEntered());

    Until(HasEntered);
    EXPECT_EQ(Window(), 0);
    EXPECT_EQ(CurrentUser().nDiamond, 20);
    EXPECT_EQ(Room()["undoFees"], 0);
    EXPECT_EQ(Room()["refusals"], 0);
}

TEST_F(Undo, APressBuysNewDiceEvenIfSwitchedOffMeanwhileAndThenLeadsToTheStore) {
    // 14 pays the first fee of 5 and leaves 9, one short of the second fee of 10.
    StartMatchWith(14);
    Throw(1, 2);
    // Waits for the timer and not for the fill, because the presses below must come before the
    // fill has begun.
    Until([] { return TimerController::instance->undoTimerIsRunning; });
    game->Tap("Undo_Button");
    game->Advance(kFrameTime);
    game->Tap("Undo_OnOff_Toggle_Button");
    // The button is armed at once now, before it has begun to fill.
    Driver::FixDice(5, 2);
    game->Tap("Undo_Button");

    // The first throw of 1 and 2 could bring no token out, so an entry proves that the new dice
    // were played. Two presses were made, yet the room books a single fee of 5.
    Until(HasEntered);
    game->Advance(3);
    EXPECT_EQ(Text("TMP_GamePlay_Upper_Diamond"), "9");
    EXPECT_EQ(Text("Undo_Button/Fee_Text"), "10");
    EXPECT_EQ(Room()["undoFees"], 5);
    EXPECT_EQ(Room()["refusals"], 0);

    Tap("Undo_Button");
    EXPECT_EQ(Text("TMP_Coustom_Toast_Msg"), Localized("STR_MSG_InsufficientDiamond"));

    // The refused press also leads to the store, where buying 50 turns 9 into 59.
    game->Advance(2);
    Tap("tavolux.diamonds.50");
    Tap("Purchase_Sheet/BG/Continue_Button");
    Settle();
    EXPECT_EQ(Text("TMP_GamePlay_Upper_Diamond"), "59");
    game->Find("Undo_Button").Call("clicked");
    EXPECT_TRUE(Shown("Undo_Panel")) << "the button no longer leads to the store";
}

TEST_F(Undo, EachCostsMoreUntilNoneIsLeft) {
    StartMatchWith(100);
    // The fees add up to 30, hence 100 becomes 70. `fee` is a plain pointer, so it is compared
    // with a string_view further down to compare the text and not the addresses.
    for (const auto* fee : {"5", "10", "15"}) {
        EXPECT_EQ(Text("Undo_Button/Fee_Text"), fee);
        Throw(1, 2);
        AwaitWindow();
        // Nothing can move, and the double earns the next roll without a turn of the bot's.
        Driver::FixDice(1, fee == std::string_view("15") ? 2 : 1);
        game->Tap("Undo_Button");
        AwaitOwnRoll();
    }
    EXPECT_EQ(CurrentUser().nDiamond, 70);
    EXPECT_EQ(Room()["undoFees"], 30);
    // 70 diamonds would still pay, so it is the limit of three that ends the offer.
    EXPECT_FALSE(IsOffered());
    Tap("Undo_Button");
    EXPECT_EQ(Text("TMP_Message_Text"), Localized("STR_MSG_You_Have_Reached_LimitTo_Undo"));
}

// Each parameter is the total as JSON text, which keeps its exact spelling until it is parsed, and
// the balance the game should keep of it.
class UndoAtTheEdge : public Undo,
                      public testing::WithParamInterface<std::pair<const char*, std::int64_t>> {};

TEST_P(UndoAtTheEdge, IsChargedOnlyWithinTheRangeOfBalances) {
    constexpr std::int64_t kFirstFee = 5;
    const auto& [total, kept] = GetParam();
    StartMatchWith(nlohmann::json::parse(total));
    EXPECT_EQ(CurrentUser().nDiamond, kept);
    const bool canPay = kept >= kFirstFee;
    EXPECT_EQ(IsOffered(), canPay);
    Throw(1, 2);
    // Without the fee no window opens, and waiting for one would never end.
    if (canPay) {
        AwaitWindow();
        Driver::FixDice(1, 1);
        game->Tap("Undo_Button");
    }
    AwaitOwnRoll();
    // Checks the arithmetic at both ends: the greatest balance drops by exactly 5, and a total
    // below zero is kept as 0 and stays there.
    const std::int64_t left = canPay ? kept - kFirstFee : kept;
    EXPECT_EQ(CurrentUser().nDiamond, left);
    EXPECT_EQ(Text("TMP_GamePlay_Upper_Diamond"), UiManager::FormatPriceValue(left));
}

INSTANTIATE_TEST_SUITE_P(ServerTotals, UndoAtTheEdge,
                         testing::Values(std::pair{"9223372036854775807", kMaxBalance},
                                         std::pair{"1e300", kMaxBalance},
                                         std::pair{"-9223372036854775808", std::int64_t{0}}));

TEST_F(Undo, ARejoinClosesTheWindowAndKeepsTheRoll) {
    StartMatchWith(20);
    Throw(5, 2);
    AwaitWindow();
    MultiPlayerManager::instance->Rejoin();
    Until(HasEntered);
    // Three seconds outlast a window of about two, so anything the old one still sent would show
    // up among the refusals.
    game->Advance(3);
    EXPECT_EQ(Window(), 0);
    EXPECT_EQ(Room()["refusals"], 0);
}

// The server goes on playing the seat, so the player must get back into it.
TEST_F(AgainstABot, ARejoinThatTheServerAnswersWithAnErrorKeepsTheRoomAndIsTriedAgain) {
    constexpr auto kSlip = "The table is being laid again";
    StartMatchWith(0);
    const std::string room = PreferenceStore::GetString(ConstanKeys::PREF_I_ROOMID);
    const auto joinsBefore = Joins();
    RefuseTheRejoin(kSlip);
    EXPECT_EQ(Joins(), joinsBefore + 1);
    EXPECT_EQ(PreferenceStore::GetString(ConstanKeys::PREF_I_ROOMID), room);
    EXPECT_FALSE(Shown("Progressbar_Panel"));
    EXPECT_TRUE(Shown("GamePlay_Screen"));
    EXPECT_THAT(Stack(), testing::IsEmpty());
    ASSERT_TRUE(Shown("PNL_CoustomToast"));
    EXPECT_EQ(Text("TMP_Coustom_Toast_Msg"), kSlip);

    // Nothing here asks for the second join; the game has to try again by itself.
    Until([&] { return Joins() == joinsBefore + 2; });
    Settle();
    EXPECT_EQ(PreferenceStore::GetString(ConstanKeys::PREF_I_ROOMID), room);
    AwaitOwnRoll();
    // A full roll and move shows that the seat is really the player's again, not merely that the
    // join was answered.
    Throw(5, 2);
    Until(HasEntered);
    EXPECT_EQ(Room()["refusals"], 0);
    EXPECT_EQ(Joins(), joinsBefore + 2);
}

// Or the rejoin would go out behind the leave, and its "not found" would end a room already left.
TEST_F(AgainstABot, ALeaveInTheWhileBeforeARefusedRejoinIsTriedAgainSendsNoRejoin) {
    constexpr double kLongerThanTheRetry = 3.5;
    StartMatchWith(0);
    RefuseTheRejoin("Busy");
    Back();
    // The server hears of the leave only once the retry would have been due.
    server.Freeze();
    Tap("AskForConfirmation_Panel/BG/Yes_Button");
    game->Advance(kLongerThanTheRetry);
    server.Thaw();
    Until([this] { return Shown("MainMenu_Screen"); });
    Settle();
    // The same time passes once more with the server awake, so that a retry started by the leave
    // itself would also be seen.
    game->Advance(kLongerThanTheRetry);
    Settle();

    const auto events = SocketEvents();
    const auto leave = std::ranges::find(events, "reqLeave");
    // Must stop the test here: with no leave found, the count below would run over an empty range
    // and pass with 0.
    ASSERT_NE(leave, events.end());
    EXPECT_EQ(std::count(leave, events.end(), "reqJoinRoom"), 0);
    EXPECT_FALSE(PreferenceStore::HasKey(ConstanKeys::PREF_I_ROOMID));
    EXPECT_FALSE(Shown("Message_Panel"));
    EXPECT_FALSE(Shown("GamePlay_Screen"));
}

TEST_F(AgainstABot, APictureOpensItsPlayersCardWithoutThePrivateParts) {
    StartMatchWith(0);
    // One on one seats the player at 0 and the opponent at 2, so both kinds of card are covered.
    for (const auto& player : MultiPlayerManager::instance->gameRoomDataObject->oData.aPlayers) {
        Tap(player.iUserId == CurrentUser()._id ? "Player_0/Profile/Profile_Parent"
                                                : "Player_2/Profile/Profile_Parent");
        EXPECT_EQ(Text("TMP_Profile_Username_Text"), player.sName);
        EXPECT_EQ(Text("TMP_Profile_PlayerAllData_TotalCoins_Text"),
                  UiManager::PutCommaIntoString(player.nToken));
        for (const auto* part : {"Edit_Button", "TotalDiamondParent", "AppVersionParent"})
            EXPECT_FALSE(Shown(part)) << part;
        Back();
    }
    // Seat 1 stays empty with two players, so there is no card to open.
    UiManager::instance->OpenProfile(true, 1);
    EXPECT_FALSE(Shown("Profile_Panel")) << "nobody sits there";

    // The same call for the player's own seat shows the private parts once the match screen is
    // hidden.
    UiManager::instance->gamePlayScreen.Hide();
    UiManager::instance->OpenProfile(true, 0);
    EXPECT_TRUE(Shown("Edit_Button") && Shown("TotalDiamondParent") && Shown("AppVersionParent"));
}

}  // namespace
}  // namespace tavolux
