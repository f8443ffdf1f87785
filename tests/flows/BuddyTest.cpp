/*
 * Checks blocking and buddy requests between the players of a match. The fixture enters a match
 * with four seats, sends server events by hand and scripts the answers to the game's own requests.
 * Tests then compare the popups on the stack, the flags kept for each seat and the requests that
 * were sent. Some state has to survive a rejoin and yet end with the match.
 */
#include "game/account/APIManager.h"
#include "game/online/MultiPlayerManager.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/UiManager.h"
#include "support/ScriptedMatchTest.h"

namespace tavolux {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BuddyTest : public ScriptedMatchTest {
protected:
    BuddyTest() { EnterMatch(); }

    void EnterMatch() const {
        Enter(Room({{0, {N, N, N, N}}, {1, {N, N, N, N}}, {2, {N, N, N, N}}, {3, {N, N, N, N}}}));
        game->Advance(1);
    }
    void OpenCard(int seat) const { Tap("Player_" + std::to_string(seat) + "/Profile/Profile_Parent"); }
    // Takes JSON rather than text so that a null id can be sent as well. The tag in the name shows
    // whether markup is displayed literally.
    void AskedBy(const json& userId) const {
        Send("resAddFriend", {{"iUserId", userId}, {"sName", "<b>Ana"}});
        game->Advance(0.5);
    }
    void Answered(std::string_view userId, std::string_view status) const {
        Send("resAddFriendStatus", {{"iUserId", userId}, {"eStatus", status}});
        game->Advance(0.5);
    }
    std::string AddBuddyLabel() const { return Text("TMP_Globle_AddBuddy_AlreadySent_Button"); }
    static json Approval(std::string_view userId) { return {{"iUserId", userId}, {"eStatus", "approved"}}; }
};

TEST_F(BuddyTest, ABlockBelongsToOneSeatAndOneMatch) {
    // Seat 0 is the player's own, so its card offers no requests.
    OpenCard(0);
    EXPECT_FALSE(Shown("RequestButtonPanel"));
    Back();

    OpenCard(1);
    Tap("Block_Button");
    EXPECT_TRUE(Engine().Seat(1).isBlock);
    Back();
    // The card is shared by the seats, so it must be refreshed from the seat it opens for.
    OpenCard(2);
    EXPECT_TRUE(Shown("Block_Button/Green"));
    Tap("Block_Button");
    Back();
    OpenCard(1);
    EXPECT_EQ(Text("TMP_Profile_Block_Button"), Localized("STR_BTN_Unblock"));
    Tap("Block_Button");
    EXPECT_FALSE(Engine().Seat(1).isBlock || Shown("Block_Button/Red"));

    // Entering again without leaving keeps the block, while LeaveGamePlay() clears it.
    EnterMatch();
    EXPECT_TRUE(Engine().Seat(2).isBlock) << "a rejoin is the same match";
    UiManager::instance->LeaveGamePlay();
    EXPECT_FALSE(Engine().Seat(2).isBlock);
    UiManager::instance->OpenProfile(true, 0);
    EXPECT_FALSE(Shown("RequestButtonPanel"));
}

TEST_F(BuddyTest, ARequestStaysSentUntilItIsApproved) {
    OpenCard(2);
    // The first slot of an answer is the error and the second the result, so null comes first for
    // success and second for the refusal below.
    Answer("reqAddFriend", {nullptr, json::object()});
    Tap("AddBuddy_Button");
    EXPECT_THAT(Requests("reqAddFriend"), ElementsAre(json{{"iUserId", "2"}}));
    EXPECT_EQ(AddBuddyLabel(), Localized("STR_BTN_Sent"));
    EXPECT_FALSE(Shown("Message_Panel"));

    Answer("reqAddFriend", {{{"message", "Patience"}}, nullptr});
    Tap("AddBuddy_Button");
    Flush();
    game->Advance(0.5);
    EXPECT_EQ(Text("TMP_Message_Text"), "Patience");
    Tap("Message_Panel/BG/Close_Button");
    Back();

    // A rejection is not shown to the player: the card still says the request was sent, and the
    // button stays disabled.
    Answered("2", "rejected");
    OpenCard(2);
    EXPECT_EQ(AddBuddyLabel(), Localized("TMP_Globle_AddBuddy_AlreadySent_Button"));
    EXPECT_FALSE(game->Find("AddBuddy_Button").IsInteractable());

    Answered("2", "approved");
    EXPECT_THAT(Stack(), ElementsAre("GameBuddyCongratulation_Panel"));
    EXPECT_FALSE(Engine().Seat(2).isSendGameBuddyRequest);
    Tap("Okay_Button");
    // Another seat's card must not inherit the label or the disabled button.
    OpenCard(1);
    EXPECT_EQ(AddBuddyLabel(), Localized("STR_BTN_AddBuddy"));
    EXPECT_TRUE(game->Find("AddBuddy_Button").IsInteractable());
}

TEST_F(BuddyTest, BuddiesAndFriendsCannotBeAsked) {
    // The id of each seat's user is its number as text, so these entries make seat 1 a buddy and
    // seat 2 a friend.
    APIManager::instance->gameBuddyFriensList.response.friends.emplace_back()._id = "1";
    APIManager::instance->facebookFriensList.friends.emplace_back()._id = "2";
    for (const int seat : {1, 2, 3}) {
        OpenCard(seat);
        EXPECT_EQ(Shown("AddBuddy_Button"), seat == 3) << seat;
        Back();
    }
}

TEST_F(BuddyTest, TheLatestRequestTakesThePopupAndEarlierOnesWaitOnTheCards) {
    for (const int seat : {1, 2, 3}) {
        AskedBy(UserAt(seat));
        const Vec2 box = game->Find("GameBuddyRequest_Panel/BG").WorldPosition();
        const Vec2 asker = Engine().Seat(seat).myProfile.WorldPosition();
        // Positions count from the centre of the screen, so two positive products mean that the
        // popup lies in the asker's own quarter.
        EXPECT_TRUE(box.x * asker.x > 0 && box.y * asker.y > 0) << seat;
    }
    EXPECT_EQ(Text("TMP_GameBuddy_Request_Text"), "<b>Ana" + Localized("TMP_GameBuddy_Request_Text"));
    // Answers seat 3, the last to ask. The requests of seats 1 and 2 remain on their cards.
    Tap("Accept_Button");
    EXPECT_THAT(Stack(), IsEmpty());

    OpenCard(1);
    EXPECT_FALSE(Shown("AddBuddy_Button"));
    Tap("Accept_Button");
    EXPECT_FALSE(Shown("RequestStore_Panel"));
    EXPECT_THAT(Stack(), ElementsAre("Profile_Panel"));
    Back();
    OpenCard(2);
    Tap("Reject_Button");
    EXPECT_FALSE(Engine().Seat(2).isReceivedGameBuddyRequest);
    // Rejecting seat 2 sends nothing, so only the two approvals appear, in the order they were
    // given.
    EXPECT_THAT(Requests("reqAddFriendRes"), ElementsAre(Approval("3"), Approval("1")));
}

TEST_F(BuddyTest, ClosingKeepsARequestAndRejectingDropsItInSilence) {
    // Closing comes first and leaves the request standing, so the second round also covers being
    // asked again by the same player.
    for (const auto& [button, isKept] : {std::pair{"Close_Button", true}, {"Reject_Button", false}}) {
        AskedBy("2");
        Tap(button);
        EXPECT_THAT(Stack(), IsEmpty());
        EXPECT_EQ(Engine().Seat(2).isReceivedGameBuddyRequest, isKept);
    }
    EXPECT_THAT(Requests("reqAddFriendRes"), IsEmpty());
}

TEST_F(BuddyTest, SomeoneWithoutAnotherSeatOpensNothing) {
    // An unknown player, the player's own id and no id at all.
    for (const json& userId : {json("stranger"), json(UserAt(0)), json()}) AskedBy(userId);
    Answered("stranger", "approved");
    EXPECT_THAT(Stack(), IsEmpty());
}

TEST_F(BuddyTest, ThePopupsEndWithTheMatchAndALateApprovalOnlyReloadsTheList) {
    // Opens all three popups in turn, so that leaving has each of them to clear away.
    Answered("1", "approved");
    UiManager::instance->OpenProfile(true, 3);
    AskedBy("2");
    UiManager::instance->LeaveGamePlay();

    // The server must know the buddy before the approval arrives, or the reloaded list would stay
    // empty and the wait below would not be met.
    const std::string buddyId = server.Post("/test/add-buddy", {{"id", UserAt(0)}})["_id"];
    AskedBy("2");
    Answered(buddyId, "approved");
    Until([] { return !APIManager::instance->gameBuddyFriensList.response.friends.empty(); });
    EXPECT_THAT(Stack(), IsEmpty());
    for (const auto* panel : {"Profile_Panel", "GameBuddyRequest_Panel", "GameBuddyCongratulation_Panel"})
        EXPECT_FALSE(Shown(panel)) << panel;
}

}  // namespace
}  // namespace tavolux
