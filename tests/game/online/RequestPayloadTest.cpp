/*
 * Sends each request in a table through MultiPlayerManager and compares the exact text that the
 * scripted server received. Text is compared because parsed JSON objects are equal whatever the
 * order of their keys. The cases share one room, and each request is answered with an error, so
 * none of them is granted.
 */
#include <functional>
#include <string>

#include "game/account/APIManager.h"
#include "game/online/MultiPlayerManager.h"
#include "support/ScriptedMatchTest.h"

namespace tavolux {
namespace {

using RequestPayload = ScriptedMatchTest;

// The server reads each payload's keys in the order that its request table gives them.
TEST_F(RequestPayload, EachRequestWritesItsKeysInTheirDeclaredOrder) {
    Enter(Room({{0, {4, N, N, N}}, {2, {N, N, N, N}}}));
    MultiPlayerManager& online = *MultiPlayerManager::instance;
    const std::string own = CurrentUser()._id;
    struct Case {
        std::string_view request;
        std::function<void()> send;
        std::string text;
    };
    // Values that carry nothing are written out too: the dice of a roll appear as null, and an
    // empty message and an emoji id of -1 stay in the text. A request without parameters sends an
    // empty object.
    const Case cases[] = {
        {"reqJoinRoom", [&] { online.RequestJoinRoom("room", true); }, R"({"iRoomId":"room","reJoin":true})"},
        {"reqRollDice", [&] { online.RequestRollDice(true, false); },
         R"({"withUndoOption":true,"usedUndo":false,"aDices":null})"},
        {"reqMakeMove", [&] { online.RequestMakeMove(2, 20, true); },
         R"({"index":2,"toMove":20,"passTurn":true})"},
        {"reqChangeMode", [&] { online.RequestChangeMode(); }, "{}"},
        {"reqPublicChat", [&] { online.RequestPublicChat(own, "", -1, true, "2", 3); },
         R"({"iUserId":")" + own +
             R"(","uMessage":"","uEmojiId":-1,"isGiftSend":true,"rUserId":"2","giftId":3})"},
        {"reqAddFriend", [&] { online.RequestAddFriends("2"); }, R"({"iUserId":"2"})"},
        {"reqAddFriendRes", [&] { online.RequestAddFriendsAcceptOrReject("2", "approved"); },
         R"({"iUserId":"2","eStatus":"approved"})"},
        {"reqStartGame", [&] { online.RequestPrivateRoomGameStart(); }, "{}"},
        {"reqLeave", [&] { online.RequestLeave(); }, "{}"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.request);
        Answer(each.request, json::array({json{{"message", "held"}}}));
        // The move is held back while a join is unanswered.
        Flush();
        each.send();
        // An earlier request of the same name may already be on record, so the text only has to be
        // among them.
        EXPECT_THAT(RequestTexts(each.request), testing::Contains(each.text));
    }
}

}  // namespace
}  // namespace tavolux
