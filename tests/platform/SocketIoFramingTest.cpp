/*
 * Checks the text frames of Socket.IO over a WebSocket against literal strings, in both
 * directions. The first tests cover what is written: the endpoint address and the connect and
 * event frames. The next ones feed frames to ParseFrame, whole, garbled and cut short, and to
 * AnsweredId, which still finds the id where the data is broken. The last one bounds the silence
 * limit derived from the server's opening data.
 */
#include <gtest/gtest.h>

#include "platform/SocketIoFraming.h"

namespace tavolux::socketio {
namespace {

using namespace std::chrono_literals;

// The scheme is matched in either case, a query stays ahead of the added parameters, and a
// fragment is dropped. "/socket.io/" stands in where the URL has no path of its own. Another
// scheme, no scheme or no host gives an empty string.
TEST(SocketIoFraming, BuildsTheWebSocketAddress) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://127.0.0.1:81", "ws://127.0.0.1:81/socket.io/?EIO=4&transport=websocket"},
        {"HTTPS://game.test/", "wss://game.test/socket.io/?EIO=4&transport=websocket"},
        {"wss://game.test/play?zone=1#top", "wss://game.test/play/?zone=1&EIO=4&transport=websocket"},
        {"ftp://game.test", ""},
        {"game.test", ""},
        {"http://", ""},
        {"", ""},
    };
    for (const auto& [url, endpoint] : cases) EXPECT_EQ(EndpointUrl(url), endpoint) << url;
}

// An id follows the type digits directly: "4212[" is 42 with id 12. Id 0 is written out as well,
// so "420[" is an event with id 0, while a connect frame without data is the bare "40".
TEST(SocketIoFraming, WritesConnectAndEventFrames) {
    EXPECT_EQ(ConnectFrame(Json::Object({{"token", "t"}})), R"(40{"token":"t"})");
    EXPECT_EQ(ConnectFrame({}), "40");
    EXPECT_EQ(EventFrame("leave", Json::Object(), 0), R"(420["leave",{}])");
    EXPECT_EQ(EventFrame("roll",
                         Json::Object({{"at", Json::Array({3, 4})}, {"dice", Json()}, {"undo", false}}), 12),
              R"(4212["roll",{"at":[3,4],"dice":null,"undo":false}])");
}

// The digits between type and data are the id, so "43120[null,5]" is an ack (43) for id 120. No
// digits mean no id, which differs from id 0 in "430[]". Absent data reads as null.
TEST(SocketIoFraming, ReadsEveryKindOfPacket) {
    const struct {
        const char* frame;
        PacketType type;
        std::optional<int> id;
        const char* data;
    } cases[] = {
        {R"(0{"sid":"a"})", PacketType::open, {}, R"({"sid":"a"})"},
        {"1", PacketType::close, {}, "null"},
        {"2", PacketType::ping, {}, "null"},
        {R"(40{"sid":"b"})", PacketType::connect, {}, R"({"sid":"b"})"},
        {"41", PacketType::disconnect, {}, "null"},
        {R"(42["turn",{"seat":1}])", PacketType::event, {}, R"(["turn",{"seat":1}])"},
        {R"(427["turn"])", PacketType::event, 7, R"(["turn"])"},
        {"430[]", PacketType::ack, 0, "[]"},
        {"43120[null,5]", PacketType::ack, 120, "[null,5]"},
        {R"(44{"message":"no"})", PacketType::connectError, {}, R"({"message":"no"})"},
    };
    for (const auto& [frame, type, id, data] : cases) {
        SCOPED_TRACE(frame);
        const auto packet = ParseFrame(frame);
        // This has to be an ASSERT, since the lines below dereference the packet. A failure also
        // skips the remaining cases.
        ASSERT_TRUE(packet);
        EXPECT_EQ(packet->type, type);
        EXPECT_EQ(packet->id, id);
        EXPECT_EQ(packet->data.Dump(), data);
    }
}

TEST(SocketIoFraming, RejectsGarbledForeignAndCutFrames) {
    // Among these, "43[1]" lacks the id an ack needs, "4399999999999[]" has one too large for an
    // int, "41/admin," names a namespace, and "451-" announces a binary attachment.
    for (const char* frame :
         {"9", "<html>", "0[]", "42[]", "42[7]", R"(42{"a":1})", R"(42["a"]x)", "43[1]", "431{}", "43-1[]",
          "4399999999999[]", "41/admin,", R"(42/admin,["a"])", R"(451-["a",{"_placeholder":true}])"}) {
        EXPECT_FALSE(ParseFrame(frame)) << frame;
    }
    // A parser that recursed once for each bracket could run out of stack here; the frame must
    // simply be refused.
    EXPECT_FALSE(ParseFrame(R"(42["deep",)" + std::string(100'000, '[')));

    for (const std::string_view whole :
         {R"(0{"sid":"a"})", R"(40{"sid":"b"})", R"(42["a",{"b":"é"}])", "4312[null]"}) {
        // Tries each proper prefix, the empty one included. Cutting by bytes also splits the
        // two-byte "é".
        for (std::size_t size = 0; size < whole.size(); ++size) {
            EXPECT_FALSE(ParseFrame(whole.substr(0, size))) << whole.substr(0, size);
        }
    }
}

// "4312[nul" cannot be parsed, yet its id 12 can be told, so the waiting request can be matched.
// An event's id does not count: 427["turn"] gives nothing.
TEST(SocketIoFraming, NamesTheRequestThatAnUnreadableAnswerAnswers) {
    const std::pair<std::string, std::optional<int>> cases[] = {
        {"4312[nul", 12},       {"430" + std::string(100, '['), 0},
        {"43120[null,5]", 120}, {"43[1]", {}},
        {"43-1[]", {}},         {"4399999999999[]", {}},
        {R"(427["turn"])", {}}, {"", {}},
    };
    for (const auto& [frame, id] : cases) EXPECT_EQ(AnsweredId(frame), id) << frame;
}

TEST(SocketIoFraming, KeepsTheSilenceLimitSane) {
    // The limit is the sum of both values: 300 + 200 = 500 ms.
    EXPECT_EQ(SilenceLimit(Json::Parse(R"({"pingInterval":300,"pingTimeout":200})")), 500ms);
    EXPECT_EQ(SilenceLimit(Json::Parse(R"({"pingInterval":-1,"pingTimeout":"soon"})")), 45s);
    // Neither number can be added naively: 1e30 fits no 64-bit integer, and the other is the
    // largest one. The result is capped at two hours.
    EXPECT_EQ(SilenceLimit(Json::Parse(R"({"pingInterval":1e30,"pingTimeout":9223372036854775807})")), 2h);
}

}  // namespace
}  // namespace tavolux::socketio
