/*
 * Follows a player from the menu through the room panels to a seat: a public room picked by its
 * fee, a private room created, or one joined by its code. The usual path is to script a reply, tap
 * through the panels, then check the stack of open panels and the requests the server recorded. A
 * scripted reply serves one request, so tests that open a list twice script it twice. The stored
 * room id is the state that matters most: while it is set, the menu buttons try to rejoin that
 * room instead of listing rooms.
 */
#include "game/account/APIManager.h"
#include "game/match/BoardSetUP.h"
#include "game/online/MatchMakingManager.h"
#include "game/online/MultiPlayerManager.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/UiManager.h"
#include "platform/PreferenceStore.h"
#include "support/ServerTest.h"

namespace tavolux {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

constexpr std::string_view kPublicList = "/api/game/showRooms/public";
constexpr std::string_view kPrivateList = "/api/game/showRooms/private";
constexpr std::string_view kJoinPublic = "/api/game/joinPublicRoom";
constexpr std::string_view kCreate = "/api/game/createRoom";
constexpr std::string_view kJoinByCode = "/api/game/joinRoom";

// The first prize is the fee times the seats, so Tier(4, 500) pays 2000, which the panel shows as
// "2k". The inner braces hold two numbers and so become a JSON array, not an object.
json Tier(int seats, int fee, const char* type = "public", const char* variant = "classic") {
    return {{"nMaxPlayer", seats},
            {"nFee", fee},
            {"eType", type},
            {"eVariation", variant},
            {"aWinningAmount", {fee * seats, 1}}};
}

class Lobby : public ServerTest {
protected:
    void SetUp() override { SignIn(); }

    // Wraps the response in the body the game expects, with the status inside it as well. Call it
    // before the tap that sends the request.
    void Serve(std::string_view method, std::string_view path, const json& response,
               const ScriptOptions& how = {}) const {
        server.Script(method, path, 200, json{{"status", 200}, {"response", response}}.dump(), how);
    }

    void Request(std::string_view button) const {
        Tap(button);
        Settle();
        game->Advance(1);
    }

    // The colour is asked for before the fees are shown, and yellow is stored as 2. Without this
    // second tap the colour panel stays on top.
    void OpenPublic(std::string_view button = "OneOnOne_Button") const {
        Request(button);
        Tap("SelectOnlineColor_Panel/BG/Yellow/Button");
    }

    // Leaves two panels on the stack, the private rooms with the code panel over them.
    void OpenCodePanel() const {
        Request("Private_Button");
        Tap("JoinRoomParent/Join_Button");
    }

    void TypeCode(std::string_view code) const {
        // The tap gives the field the focus, without which the typed characters would not land in
        // it.
        Tap("TMP_JoinRoom_InputField");
        game->Type(code);
    }

    // As "- fee +", without the signs whose buttons are off.
    std::string Stepper() const {
        // In the middle of the list this gives "- 500 +", at the cheapest fee "100 +", and with a
        // single tier just "200".
        return (game->Find("Dicrement_Button").IsInteractable() ? "- " : "") +
               Text("TMP_SelectAmount_Publlic_Entry_Text") +
               (game->Find("Increment_Button").IsInteractable() ? " +" : "");
    }

    std::string DismissMessage() const {
        // The text has to be read before the tap, which closes the message.
        std::string text = Text("TMP_Message_Text");
        Tap("Message_Panel/BG/Close_Button");
        return text;
    }

    // Looks at the stored key alone, whatever panel is showing.
    static bool IsInRoom() { return PreferenceStore::HasKey(ConstanKeys::PREF_I_ROOMID); }
};

TEST_F(Lobby, OffersTheTiersOfTheSeatCountCheapestFirst) {
    // The tiers are out of order and one has two seats, so both the sorting and the choice by seat
    // count show: four seats leave 100, 500 and 1000.
    const json tiers = {Tier(4, 1000), Tier(2, 200), Tier(4, 100), Tier(4, 500, "public", "spanish")};
    Serve("GET", kPublicList, tiers);
    OpenPublic("FourPlayer_Button");
    EXPECT_THAT(Stack(), ElementsAre("PublicRoom_Panel"));
    EXPECT_EQ(BoardSetUP::instance->playerTokenColorValue, 2);
    EXPECT_EQ(Text("TMP_Heading_SelectAmount_Public"), "4 Players");
    EXPECT_FALSE(Shown("JoinRoomParent"));
    EXPECT_EQ(Stepper(), "100 +");

    // Each row goes on from the fee the row before it left. Stepping down from 100 and up from 1k
    // changes nothing, so the list does not wrap round at its ends.
    for (const auto& [button, stepper, prize, variant] : std::vector<std::array<std::string, 4>>{
             {"Dicrement_Button", "100 +", "400", "Classic"},
             {"Increment_Button", "- 500 +", "2k", "Spanish"},
             {"Increment_Button", "- 1k", "4k", "Classic"},
             {"Increment_Button", "- 1k", "4k", "Classic"},
             {"Dicrement_Button", "- 500 +", "2k", "Spanish"},
         }) {
        Tap(button);
        EXPECT_EQ(Stepper(), stepper);
        EXPECT_EQ(Text("TMP_SelectAmount_Publlic_FirstPrice_Text"), prize);
        EXPECT_TRUE(Shown("Variant/" + variant)) << stepper;
    }

    Tap("PublicRoom_Panel/BG/Close_Button");
    EXPECT_EQ(UiManager::instance->roomCoinIndex, -1);
    // The earlier script is used up, so the same tiers are served again. With two seats only one
    // of them is left, and neither button has anywhere to go.
    Serve("GET", kPublicList, tiers);
    OpenPublic();
    EXPECT_EQ(Text("TMP_Heading_SelectAmount_Public"), "1 vs 1");
    EXPECT_EQ(Stepper(), "200");
}

TEST_F(Lobby, AsksForASeatOnlyWithATierTheFeeAndAConnection) {
    Serve("GET", kPrivateList, json::array());
    Request("Private_Button");
    // With an empty list there is no tier to step to or to create a room with. Both taps must do
    // nothing, which the count of create requests further down confirms.
    Tap("Increment_Button");
    Request("Create_Button");
    Back();

    Serve("GET", kPrivateList, {Tier(4, 700, "private", "spanish"), Tier(4, 100, "private")});
    Request("Private_Button");
    Tap("Increment_Button");
    // One coin less than the fee opens the store, and no request is sent. Exactly 700 is enough
    // further down, so the limit itself is allowed.
    CurrentUser().nToken = 699;
    Tap("Create_Button");
    EXPECT_EQ(Text("TMP_Coustom_Toast_Msg"), Localized("STR_MSG_InsufficientCoin"));
    Tap("PNL_InApp/BG/IMG_Header/OBJ_SafeParent/Parent/Close_Button");
    Settle();
    EXPECT_THAT(server.Requests("POST", kCreate), IsEmpty());

    CurrentUser().nToken = 700;
    server.Script("POST", kCreate, 400, R"({"status": 400, "message": "Not today"})");
    Request("Create_Button");
    EXPECT_THAT(server.Requests("POST", kCreate).at(0).form,
                ElementsAre(Pair("nMaxPlayer", "4"), Pair("nFee", "700"), Pair("eVariation", "spanish"),
                            Pair("eType", "private")));
    EXPECT_EQ(DismissMessage(), "Not today");
    // A refused room leaves neither a stored id nor the role of admin behind.
    EXPECT_FALSE(IsInRoom() || MatchMakingManager::instance->isAdmin);

    // From here on the socket is gone. Creating a room and listing rooms both stop with a message,
    // and the request counts below stay at one and none.
    MultiPlayerManager::instance->CloseSocketConnection();
    Request("Create_Button");
    EXPECT_EQ(DismissMessage(), Localized("STR_MSG_CheckSocket"));
    Back();
    Request("FourPlayer_Button");
    EXPECT_EQ(DismissMessage(), Localized("STR_MSG_CheckSocket"));
    EXPECT_THAT(server.Requests("POST", kCreate), SizeIs(1));
    EXPECT_THAT(server.Requests("GET", kPublicList), IsEmpty());
}

TEST_F(Lobby, TheStoreOfferedForAFeeClosesBeforeTheFeesBeneathIt) {
    Serve("GET", kPublicList, json::array({Tier(2, 700)}));
    OpenPublic();
    CurrentUser().nToken = 699;
    Tap("Create_Button");
    const auto withStore = Stack();
    // The store must be the topmost panel, or the first Back below would prove nothing about the
    // order of closing.
    ASSERT_EQ(withStore.back(), "PNL_InApp");
    Back();
    EXPECT_THAT(Stack(), ElementsAre(withStore.front()));
    Back();
    EXPECT_THAT(Stack(), IsEmpty());
}

TEST_F(Lobby, TheOverlayEndsWhenThereIsNoRoomOrNoSocketToJoinItWith) {
    OpenPublic();
    // This reply lacks iRoomId, the id that marks the player as being in a room, so it is refused
    // and nothing is stored.
    Serve("POST", kJoinPublic, {{"sRoomId", "123456"}});
    Request("Create_Button");
    EXPECT_EQ(DismissMessage(), Localized("STR_MSG_Bad_Reply"));
    EXPECT_FALSE(IsInRoom());

    // Here sRoomId is a number, and it is still stored as the text "123456". The hold leaves time
    // to close the socket between request and reply; both ids are kept even so.
    Serve("POST", kJoinPublic, {{"iRoomId", "room"}, {"sRoomId", 123456}}, {.hold = true});
    Tap("Create_Button");
    Until([this] { return server.Requests("POST", kJoinPublic).size() == 2; });
    MultiPlayerManager::instance->CloseSocketConnection();
    server.Release();
    Settle();
    EXPECT_EQ(PreferenceStore::GetString(ConstanKeys::PREF_I_ROOMID), "room");
    EXPECT_EQ(PreferenceStore::GetString(ConstanKeys::PREF_S_ROOMID), "123456");
}

TEST_F(Lobby, AStoredRoomIsRejoinedInsteadOfListingRooms) {
    for (const auto* button : {"OneOnOne_Button", "FourPlayer_Button", "Private_Button"}) {
        // The server does not know this room. The attempt to rejoin clears the key, so it has to
        // be set afresh for each button.
        PreferenceStore::SetString(ConstanKeys::PREF_I_ROOMID, "long gone");
        Request(button);
        EXPECT_FALSE(IsInRoom()) << button;
    }
    EXPECT_THAT(server.Requests("GET", kPublicList), IsEmpty());
    EXPECT_THAT(server.Requests("GET", kPrivateList), IsEmpty());

    PreferenceStore::SetString(ConstanKeys::PREF_I_ROOMID, "room");
    // Called directly, this fetches the private list even though a room is stored, but no panel
    // may open over it. The logout then has to empty that list.
    APIManager::instance->PrivateRoomShowApi(true);
    Settle();
    EXPECT_THAT(Stack(), IsEmpty());
    EXPECT_FALSE(APIManager::instance->roomListObj.response.empty());
    APIManager::instance->AuthenticationFaildAndUserLogout();
    EXPECT_TRUE(APIManager::instance->roomListObj.response.empty());
}

TEST_F(Lobby, AMissingOrWrongCodeLeavesThePanelOpen) {
    OpenCodePanel();
    Request("JoinRoom_Panel/BG/Join_Button");
    EXPECT_EQ(DismissMessage(), Localized("STR_MSG_EnterRoomCode"));

    // A space and an ampersand have a meaning of their own in a form body, so the code arrives
    // unchanged only if it is encoded.
    TypeCode(" 12&x");
    Request("JoinRoom_Panel/BG/Join_Button");
    const auto sent = server.Requests("POST", kJoinByCode);
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(sent[0].Field("sRoomId"), " 12&x");
    // The back key does not dismiss this message, so all three panels remain until its own button
    // is tapped.
    Back();
    EXPECT_THAT(Stack(), ElementsAre("PrivateRoom_Panel", "JoinRoom_Panel", "Message_Panel"));
    DismissMessage();
    EXPECT_EQ(Text("TMP_JoinRoom_InputField"), " 12&x");
    EXPECT_FALSE(IsInRoom());
}

TEST_F(Lobby, TheBackKeyClosesOnePanelAtATime) {
    Request("OneOnOne_Button");
    Back();
    EXPECT_THAT(Stack(), IsEmpty());
    OpenPublic();
    Back();
    EXPECT_THAT(Stack(), IsEmpty());
    EXPECT_EQ(UiManager::instance->roomCoinIndex, -1);

    OpenCodePanel();
    TypeCode("42");
    Back();
    EXPECT_THAT(Stack(), ElementsAre("PrivateRoom_Panel"));
    Tap("JoinRoomParent/Join_Button");
    // Closing the code panel discards what was typed: the 42 is gone when it opens again.
    EXPECT_EQ(Text("TMP_JoinRoom_InputField"), "");
    Back();
    Back();
    EXPECT_THAT(Stack(), IsEmpty());
}

TEST_F(Lobby, CreatingARoomLeadsToItsWaitingRoomAsTheAdmin) {
    // Nothing is scripted here, so the server's own tiers and its own reply to the creation are
    // used.
    Request("Private_Button");
    Request("Create_Button");
    EXPECT_THAT(Stack(), ElementsAre("MatchMaking_Panel"));
    EXPECT_TRUE(IsInRoom() && MatchMakingManager::instance->isAdmin);
    EXPECT_EQ(UiManager::instance->myOnlineType, OnlineType::eprivate);
}

}  // namespace
}  // namespace tavolux
