/*
 * Runs a SocketIoClient against a DevServer, whose "/test" routes issue tokens, emit events, send
 * raw frames and drop sockets. The fixture's option handlers record connection events, reasons and
 * auth calls, while Recorder and Ask write what handlers hear into heard. A test adjusts options
 * before Start or Open creates the client, then waits with UntilCount or Heard.
 * ExpectItStaysClosed shows that nothing more happens after a client has given up or been
 * destroyed.
 */
#include <QTest>
#include <algorithm>
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/DevServer.h"
#include "platform/Reachability.h"
#include "platform/SocketIoClient.h"
#include "support/WebServer.h"

namespace tavolux {
namespace {

using namespace std::chrono_literals;
using enum ConnectionEvent;
using testing::ElementsAre;
using testing::IsEmpty;

// Many times the pause between attempts.
constexpr int kQuietMs = 200;

class SocketIoClientTest : public testing::Test {
protected:
    SocketIoClientTest() {
        options.auth = [this] {
            ++authCalls;
            // The token is read when the client asks for it, so a test can change it between two
            // attempts.
            return Json::Object({{"token", token}});
        };
        options.onConnectionEvent = [this](ConnectionEvent event, std::string_view reason) {
            events.push_back(event);
            if (!reason.empty()) lastReason = reason;
            // Destroys the client from inside its own handler. While closeOn is empty it equals no
            // event, so nothing happens.
            if (event == closeOn) client.reset();
        };
        options.reconnectionDelay = 10ms;
    }

    void UntilCount(ConnectionEvent event, int count) const {
        // Counts from the last clearing of events. At least the given number is enough, because
        // more may have arrived between two looks.
        RunUntil([&] { return std::ranges::count(events, event) >= count; });
    }

    void Start(std::string_view url) {
        // Cleared before the client exists, so its first event cannot be lost; lastReason and
        // heard are kept.
        events.clear();
        client = std::make_unique<SocketIoClient>(url, options);
    }
    void Open() {
        Start(server.Url());
        UntilCount(connect, 1);
    }

    // The server acknowledges "test-echo" with the payload's items, and never answers anything else.
    void Ask(std::string_view event, const Json& payload = Json::Array()) {
        client->Emit(event, payload, Recorder("ack "), [this] { heard.emplace_back("lost"); });
    }
    SocketIoClient::Handler Recorder(const std::string& prefix = "") {
        return [this, prefix](const Json& data) { heard.push_back(prefix + data.Dump()); };
    }
    void ServerEmits(std::string_view event, const nlohmann::json& data) const {
        server.Post("/test/emit", {{"event", event}, {"data", data}});
    }
    // What was heard since the last call, once all that the server has sent is in.
    std::vector<std::string> Heard() {
        bool answered = false;
        // The echo works as a barrier: its answer comes after everything the server sent earlier.
        // The handler refers to a local variable, so this must not return before the answer is in.
        client->Emit("test-echo", Json::Array(), [&](const Json&) { answered = true; });
        RunUntil([&] { return answered; });
        return std::exchange(heard, {});
    }

    void ExpectItStaysClosed() {
        // Takes a copy of the record, waits 20 times the 10 ms retry delay, and expects no new
        // event, auth call or callback. The server must have no socket left either.
        const auto before = std::tuple(events, authCalls, heard);
        QTest::qWait(kQuietMs);
        RunUntil([this] { return server.Post("/test/sockets").empty(); });
        EXPECT_EQ(std::tuple(events, authCalls, heard), before);
    }

    DevServer server;
    Reachability reachability{server.Url()};
    std::string token = server.Post("/test/token");
    SocketOptions options;
    // The connection event whose handler destroys the client.
    std::optional<ConnectionEvent> closeOn;
    std::vector<ConnectionEvent> events;
    std::string lastReason;
    int authCalls = 0;
    std::vector<std::string> heard;
    std::unique_ptr<SocketIoClient> client;
};

TEST_F(SocketIoClientTest, PairsAcknowledgementsWithTheirRequestsAndRoutesEvents) {
    Open();
    // Stays open while the two later requests are answered, so answers must be matched to their
    // requests and not simply taken in order.
    Ask("unanswered");
    Ask("test-echo", Json::Array({Json(), Json::Object({{"name", "نرد 🎲"}})}));
    Ask("test-echo");
    EXPECT_THAT(Heard(), ElementsAre(R"(ack [null,{"name":"نرد 🎲"}])", "ack []"));

    client->On("turn", Recorder("first "));
    client->On("turn", Recorder("second "));
    client->On("once", [this](const Json& data) {
        // The handler removes itself while it runs, so the second "once" finds nobody. "unknown"
        // never had a handler and is ignored.
        client->Off("once");
        heard.push_back("once " + data.Dump());
    });
    for (const char* event : {"turn", "once", "once", "unknown"}) ServerEmits(event, 1);
    EXPECT_THAT(Heard(), ElementsAre("first 1", "second 1", "once 1"));

    client->Off("turn");
    ServerEmits("turn", 2);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_THAT(events, ElementsAre(connect));
}

TEST_F(SocketIoClientTest, RetriesARefusedTokenWithTheCurrentOne) {
    const std::string valid = std::exchange(token, "stale");
    Start(server.Url());
    // A second refusal shows that the client tries again by itself; a refusal is not reported as
    // error.
    UntilCount(refused, 2);
    EXPECT_EQ(lastReason, "unauthorized");
    EXPECT_EQ(std::ranges::count(events, error), 0);
    EXPECT_FALSE(client->IsOpen());

    token = valid;
    UntilCount(reconnect, 1);
    EXPECT_TRUE(client->IsOpen());
}

TEST_F(SocketIoClientTest, ComesBackAfterARestartAndReportsWhatWasLost) {
    Open();
    client->On("turn", Recorder());
    Ask("unanswered");
    // Changes the token while the client is open, so that the last check can tell whether the new
    // connection used the current one.
    token = server.Post("/test/token");

    server.Kill();
    UntilCount(error, 1);
    EXPECT_THAT(heard, ElementsAre("lost"));
    Ask("test-echo");
    // The client is offline, so this request is lost at once, but that is told later, from the
    // event loop.
    EXPECT_EQ(heard.size(), 1) << "No callback runs inside Emit";

    server.Start();
    UntilCount(connect, 2);
    ServerEmits("turn", 1);
    // The request cut off by the kill, the one made while offline, and then the event: handlers
    // stay registered across a reconnection.
    EXPECT_THAT(Heard(), ElementsAre("lost", "lost", "1"));
    const auto sockets = server.Post("/test/sockets");
    ASSERT_EQ(sockets.size(), 1);
    EXPECT_EQ(sockets[0]["auth"]["token"], token);
}

TEST_F(SocketIoClientTest, AnswersPingsAndNoticesADeadPeer) {
    // With a ping every 100 ms and 1500 ms of patience, the 2200 ms wait below is longer than
    // either side would put up with if pings or their answers were missing.
    server.Post("/test/heartbeat", {{"pingInterval", 100}, {"pingTimeout", 1500}});
    options.connectTimeout = 2s;
    Open();
    QTest::qWait(2200);
    EXPECT_THAT(events, ElementsAre(connect));

    // The frozen server leaves the connection standing but silent, so only the missing pings give
    // it away. New attempts then run into the 2 s connect timeout.
    server.Freeze();
    UntilCount(disconnect, 1);
    EXPECT_EQ(lastReason, "ping timeout");
    UntilCount(error, 1);
    EXPECT_EQ(lastReason, "connect timeout");

    server.Thaw();
    UntilCount(connect, 2);
}

TEST_F(SocketIoClientTest, SkipsGarbledFramesAndDropsAnOversizedOne) {
    Open();
    client->On("turn", Recorder());
    // An empty frame, an event cut short, an answer to request 99, which was not made, and a
    // second opening and a second connect packet. None of them may disturb the connection.
    for (const char* frame :
         {"", R"(42["turn",{"cut)", "4399[]", R"(0{"sid":"again"})", R"(40{"sid":"again"})"})
        server.Post("/test/raw-frame", {{"frame", frame}});
    ServerEmits("turn", 1);
    EXPECT_THAT(Heard(), ElementsAre("1"));
    EXPECT_THAT(events, ElementsAre(connect));

    // Two MiB of text: the client drops the connection and comes back, and the event is not
    // delivered.
    ServerEmits("turn", std::string(2 << 20, 'x'));
    UntilCount(connect, 2);
    EXPECT_EQ(Heard().size(), 0);
}

TEST_F(SocketIoClientTest, LosesARequestWhoseAnswerCannotBeRead) {
    Open();
    Ask("unanswered");
    Ask("unanswered");
    // Answers request 0, the first one, with brackets that are never closed. That request is lost,
    // while the second goes on waiting.
    server.Post("/test/raw-frame", {{"frame", "430[" + std::string(100, '[')}});
    EXPECT_THAT(Heard(), ElementsAre("lost")) << "only the request that was answered";
    EXPECT_THAT(events, ElementsAre(connect));
}

TEST_F(SocketIoClientTest, GivesUpAfterItsAttemptsAndSpendsNoneWithoutANetwork) {
    options.reconnectionAttempts = 2;
    Open();
    // Without a network the client waits without trying, so the quiet time uses up none of its two
    // attempts.
    reachability.Override(false);
    EXPECT_FALSE(client->IsOpen());
    ExpectItStaysClosed();
    reachability.Override(true);
    UntilCount(reconnect, 1);
    EXPECT_THAT(events, ElementsAre(connect, disconnect, reconnecting, reconnectAttempt, connect, reconnect));

    events.clear();
    server.Stop();
    UntilCount(reconnectFailed, 1);
    // Two attempts are available again although the earlier reconnection used one, so success
    // restores the full number. After reconnectFailed even a running server does not bring the
    // client back.
    EXPECT_THAT(events, ElementsAre(disconnect, reconnecting, reconnectAttempt, error, reconnecting,
                                    reconnectAttempt, error, reconnectFailed));
    server.Start();
    ExpectItStaysClosed();
}

TEST_F(SocketIoClientTest, FailsOnAnAddressThatIsNoSocketServer) {
    // With no attempts allowed, the first error leads straight to reconnectFailed.
    options.reconnectionAttempts = 0;
    for (const std::string& url : {std::string("file:///etc/hosts"), server.Url() + "/static"}) {
        Start(url);
        UntilCount(reconnectFailed, 1);
        EXPECT_THAT(events, ElementsAre(error, reconnectFailed)) << url;
        // The failure must be recognised as such and not merely waited out.
        EXPECT_NE(lastReason, "connect timeout") << url;
    }
}

TEST_F(SocketIoClientTest, WssNeedsATrustedCertificateForTheRightHost) {
    const TestCertificates certificates;
    options.reconnectionAttempts = 0;
    std::vector<std::size_t> upgradeRequests;
    for (const QSslConfiguration& tls :
         {certificates.trusted, certificates.otherHost, certificates.stranger}) {
        WebServer secure(tls);
        Start(secure.Url("/"));
        RunUntil([&] { return !secure.requests.empty() || !events.empty(); });
        upgradeRequests.push_back(secure.requests.size());
    }
    // The handshake comes before the upgrade request, so a server with a refused certificate gets
    // to see no request.
    EXPECT_THAT(upgradeRequests, ElementsAre(1, 0, 0));
}

TEST_F(SocketIoClientTest, MayBeDestroyedByAnyConnectionEvent) {
    const std::string valid = token;
    for (const ConnectionEvent event :
         {refused, reconnecting, reconnectAttempt, connect, reconnect, disconnect}) {
        SCOPED_TRACE(static_cast<int>(event));
        closeOn = event;
        // The stale token provokes refused, reconnecting and reconnectAttempt, the valid one
        // connect and reconnect. If the client is still there, dropping its socket brings
        // disconnect, so each event in the list gets its turn.
        token = "stale";
        Start(server.Url());
        UntilCount(refused, 1);
        token = valid;
        RunUntil([this] { return !client || client->IsOpen(); });
        if (client) server.Post("/test/drop-sockets");
        RunUntil([this] { return !client; });
        // Nothing may follow the event that destroyed the client: after connect, for example,
        // reconnect must stay out.
        EXPECT_EQ(events.back(), event);
        ExpectItStaysClosed();
    }
}

TEST_F(SocketIoClientTest, MayBeDestroyedByAnyOtherCallbackOrWhileItReconnects) {
    const auto destroy = [this](const auto&...) { client.reset(); };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"event",
         [&] {
             client->On("turn", destroy);
             // This handler comes second for the same event, so it must be skipped once the first
             // has destroyed the client.
             client->On("turn", Recorder());
             ServerEmits("turn", 1);
             ServerEmits("turn", 2);
         }},
        {"acknowledgement",
         [&] {
             client->Emit("test-echo", Json::Array(), destroy);
             Ask("test-echo");
         }},
        {"lost request",
         [&] {
             client->Emit("unanswered", {}, {}, destroy);
             // Also cut off by the drop, but the client is gone after the first lost request, so
             // this one stays silent.
             Ask("unanswered");
             server.Post("/test/drop-sockets");
         }},
        {"pause",
         [&] {
             // Going offline and back puts the client into the pause before its next attempt,
             // where it is destroyed with a request outstanding.
             reachability.Override(false);
             reachability.Override(true);
             Ask("test-echo");
             destroy();
         }},
        {"attempt",
         [&] {
             // A frozen server keeps the attempt from completing, so the client is destroyed in
             // the middle of it. It has to be thawed again because ExpectItStaysClosed asks it for
             // its sockets.
             server.Freeze();
             reachability.Override(false);
             reachability.Override(true);
             UntilCount(reconnectAttempt, 1);
             destroy();
             server.Thaw();
         }},
    };
    for (const auto& [name, provoke] : cases) {
        SCOPED_TRACE(name);
        Open();
        provoke();
        RunUntil([this] { return !client; });
        ExpectItStaysClosed();
        // Requests still open when the client goes are dropped in silence, without even "lost".
        EXPECT_THAT(heard, IsEmpty());
    }
}

}  // namespace
}  // namespace tavolux
