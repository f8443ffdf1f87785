/*
 * Plays the server's part in an online match. Answers and events are posted over HTTP to the
 * development server's test routes, and reach the game through its socket. As these are two
 * separate paths, Flush sends echoes through the socket to make sure that what went before has
 * been handled. Room and SendMove build the usual messages, which a test varies through `changes`.
 */
#include "support/ScriptedMatchTest.h"

#include <QTest>

#include "game/account/APIManager.h"
#include "game/online/MultiPlayerManager.h"

namespace tavolux {

// Seat 0 goes by the id of the signed-in user, seat 2 by "2".
std::string ScriptedMatchTest::UserAt(int seat) {
    return seat == 0 ? CurrentUser()._id : std::to_string(seat);
}

nlohmann::json ScriptedMatchTest::Room(const TokenPositions& tokens, const json& changes) {
    json room = {{"reJoin", true},          {"eState", "playing"}, {"eType", "public"},
                 {"eVariation", "classic"}, {"nTurnTime", 15'000}, {"iUserTurn", "2"}};
    for (const auto& [seat, positions] : tokens) {
        json player = {{"iUserId", UserAt(seat)},
                       {"nSeat", seat},
                       {"sName", "Seat " + std::to_string(seat)},
                       {"eState", "playing"}};
        // The first push_back turns the missing value into an array; with no positions, the key
        // stays absent.
        for (const int position : positions) player["aTokens"].push_back({{"l", position}});
        room["aPlayers"].push_back(player);
    }
    // Replaces whole top-level keys: an "aPlayers" among the changes drops the players built
    // above.
    room.update(changes);
    return {{"oData", room}};
}

// The stored room id and the scripted answer must both be in place before Rejoin. The answer has
// two arguments, null and then the room.
void ScriptedMatchTest::Enter(const json& room) const {
    PreferenceStore::SetString("i_roomid", "room");
    Answer("reqJoinRoom", {nullptr, room});
    MultiPlayerManager::instance->Rejoin();
    Flush();
}

void ScriptedMatchTest::Answer(std::string_view request, const json& arguments) const {
    server.Post("/test/script-ack", {{"event", request}, {"answer", arguments}});
}

void ScriptedMatchTest::Send(std::string_view event, const json& data) const {
    server.Post("/test/emit", {{"event", event}, {"data", data}});
    Flush();
}

// SendMove(1, 2, 6) sends user "1", token 2, and 6 both as "toMove" and as "removeElem", unless
// `changes` says otherwise.
void ScriptedMatchTest::SendMove(int seat, int token, int toMove, const json& changes) const {
    json move = {
        {"iUserId", UserAt(seat)}, {"tokenIndex", token}, {"toMove", toMove}, {"removeElem", toMove}};
    move.update(changes);
    Send("resMoveToken", move);
}

std::vector<nlohmann::json> ScriptedMatchTest::Requests(std::string_view request) const {
    return Arrived(request, "payload");
}

std::vector<std::string> ScriptedMatchTest::RequestTexts(std::string_view request) const {
    std::vector<std::string> texts;
    // Each part converts to a string here, and one that is not a string throws.
    for (const json& text : Arrived(request, "text")) texts.push_back(text);
    return texts;
}

std::vector<nlohmann::json> ScriptedMatchTest::Arrived(std::string_view request,
                                                       std::string_view part) const {
    // Without this, requests still on their way would be missed.
    Flush();
    std::vector<json> parts;
    for (const json& arrived : server.Post("/test/socket-requests")) {
        if (arrived["event"] == request) parts.push_back(arrived[part]);
    }
    return parts;
}

// The socket keeps order, so an echo comes back after all that went before it. The second one is for the
// requests that the first batch caused.
void ScriptedMatchTest::Flush() const {
    constexpr int kPatience = 60'000;
    for (int round = 0; round < 2; ++round) {
        // Shared with the callbacks, because after a timeout they may still fire when this method
        // has returned.
        const auto echoed = std::make_shared<bool>(false);
        const auto mark = [echoed](auto&&...) { *echoed = true; };
        // The same callback goes in both places, so either outcome ends the wait.
        MultiPlayerManager::instance->Emit("test-echo", Json::Array(), mark, mark);
        // Turns the event loop without advancing the game's clock.
        ASSERT_TRUE(QTest::qWaitFor([&] { return *echoed; }, kPatience));
    }
}

}  // namespace tavolux
