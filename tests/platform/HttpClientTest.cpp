/*
 * Sends requests through an HttpClient to the fixture's own WebServer and checks the state,
 * status, body and headers that reach the callback. Send appends outcomes to results, Outcome runs
 * the event loop until nothing is pending and takes the single outcome out, and Fetch chains the
 * two. A test puts raw replies by path into server.replies before it sends, and reads
 * server.requests to see what really went over the wire.
 */
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/HttpClient.h"
#include "support/WebServer.h"

namespace tavolux {
namespace {

using namespace std::chrono_literals;
using enum RequestState;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

class HttpClientTest : public testing::Test {
protected:
    // The callback writes into the fixture, so it may only run while the fixture lives. The
    // returned call can be dropped, as Fetch does, or kept to abort the request.
    HttpCall Send(const HttpRequest& request) {
        return client->Send(request, [this](const HttpResult& result) { results.push_back(result); });
    }

    HttpResult Outcome() {
        // A result at this point was either delivered inside Send or left over from an earlier
        // request; both break the rule that callbacks run later, from the event loop.
        EXPECT_THAT(results, IsEmpty()) << "the callback ran too early";
        RunUntil([this] { return client->PendingCount() == 0; });
        // This check does not stop the test, so the next line still has to cope with an empty
        // list. The exchange empties results, which lets the next Outcome start from zero.
        EXPECT_THAT(results, SizeIs(1));
        return results.empty() ? HttpResult() : std::exchange(results, {}).front();
    }

    HttpResult Fetch(const HttpRequest& request) {
        Send(request);
        return Outcome();
    }

    WebServer server;
    // Takes its address from server, so it has to stay declared after it.
    Reachability reachability{server.Url("")};
    // Optional so that a test can destroy the client from inside one of its callbacks.
    std::optional<HttpClient> client{std::in_place};
    std::vector<HttpResult> results;
};

TEST_F(HttpClientTest, EveryMethodCarriesItsHeadersAndItsForm) {
    server.replies["/api"] = WebServer::Reply(200, "done", "authorization: new\r\n");
    for (const std::string method : {"GET", "POST", "PUT", "DELETE"}) {
        SCOPED_TRACE(method);
        // The form value "1+1 &=ñ" must arrive as 1%2B1%20%26%3D%C3%B1: the space becomes %20 and
        // not a plus, and ñ becomes its two UTF-8 bytes. The empty value still sends "b=". Even
        // GET and DELETE carry the form as a body.
        const HttpResult result =
            Fetch({method, server.Url("/api"), {{"Authorization", "old"}}, {{"a", "1+1 &=ñ"}, {"b", ""}}});
        EXPECT_THAT(server.requests.back(),
                    AllOf(StartsWith(method + " /api "), HasSubstr("Authorization: old\r\n"),
                          HasSubstr("application/x-www-form-urlencoded"),
                          EndsWith("\r\n\r\na=1%2B1%20%26%3D%C3%B1&b=")));
        EXPECT_EQ(result.body, "done");
        // The server spells the name in lower case, so the lookup has to ignore case. It must also
        // give the reply's value and not the "old" that was sent; a header that is absent reads as
        // an empty string.
        EXPECT_EQ(result.Header("Authorization"), "new");
        EXPECT_EQ(result.Header("SocketUrl"), "");
    }
}

// The state tells whether a reply arrived whole, IsSuccess whether its status is good. A 401 with
// its challenge header must therefore come back as finished, body included, and not as an error.
TEST_F(HttpClientTest, AWholeReplyIsFinishedWhateverItsStatus) {
    for (const int status : {200, 201, 304, 400, 401, 404, 419, 500, 503}) {
        // HTTP allows no body in a 304 reply.
        const std::string body = status == 304 ? "" : "why";
        server.replies["/"] = WebServer::Reply(status, body, "WWW-Authenticate: Bearer\r\n");
        const HttpResult result = Fetch({.url = server.Url("/"), .headers = {{"Language", "English"}}});
        EXPECT_EQ(result.state, finished) << status << ": " << result.error;
        EXPECT_EQ(result.status, status);
        EXPECT_EQ(result.body, body);
        EXPECT_EQ(result.IsSuccess(), status < 400);
    }
}

TEST_F(HttpClientTest, AnythingLessIsAnError) {
    server.replies = {
        {"/fits", WebServer::Reply(200, "12345678")},
        {"/long", WebServer::Reply(200, "123456789")},
        {"/cut", "HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\n1234"},
        {"/cut-failure", "HTTP/1.1 500 Oh\r\nContent-Length: 8\r\n\r\n1234"},
        {"/noise", "this is not the protocol\r\n\r\n"},
        {"/loop", WebServer::Reply(302, "", "Location: /loop\r\n")},
        {"/to-file", WebServer::Reply(302, "", "Location: file://" __FILE__ "\r\n")},
    };
    // The limit is inclusive: 8 bytes pass with maxBytes 8, while 9 bytes turn the whole reply
    // into an error.
    EXPECT_EQ(Fetch({.url = server.Url("/fits"), .maxBytes = 8}).body, "12345678");
    EXPECT_EQ(Fetch({.url = server.Url("/long"), .maxBytes = 8}).state, error);

    // The two cut replies announce 8 bytes and deliver 4, and the 500 shows that a truncated
    // failure does not count as finished either. The temporary WebServer is gone before the loop
    // starts, so nothing listens at its address. File and data addresses must fail both when asked
    // for directly and, for files, when reached by a redirect.
    const std::string urls[] = {
        server.Url("/cut"),
        server.Url("/cut-failure"),
        server.Url("/noise"),
        server.Url("/loop"),
        server.Url("/to-file"),
        WebServer().Url("/closed"),
        "file://" __FILE__,
        "data:,text",
        "",
    };
    for (const std::string& url : urls) {
        const HttpResult result = Fetch({.url = url});
        EXPECT_EQ(result.state, error) << url;
        EXPECT_FALSE(result.IsSuccess() || result.error.empty()) << url;
    }
}

TEST_F(HttpClientTest, ARequestIsNotRepeatedWhenItsConnectionBreaks) {
    // The reply holds not a single byte, not even a status line.
    server.replies["/buy"] = "";
    for (const std::string method : {"POST", "PUT", "DELETE", "GET"}) {
        // HTTP lets a client repeat idempotent requests such as GET, PUT and DELETE by itself, so
        // these are tried with and without a body next to POST.
        for (const HttpFields& form : {HttpFields{{"item", "1"}}, HttpFields{}}) {
            SCOPED_TRACE(method + (form.empty() ? " without a body" : ""));
            EXPECT_EQ(Fetch({method, server.Url("/buy"), {{"Authorization", "token"}}, form}).state, error);
            // One Fetch must put exactly one request on the wire, or an order could be placed
            // twice. The exchange clears the record for the next round.
            EXPECT_THAT(std::exchange(server.requests, {}), SizeIs(1));
        }
    }
}

TEST_F(HttpClientTest, CredentialsFollowNoRedirect) {
    WebServer other;
    other.replies["/"] = WebServer::Reply(200, "moved");
    // A 307 keeps the method and the body, so following it would hand the form to the other server
    // as well.
    server.replies["/"] = WebServer::Reply(307, "", "Location: " + other.Url("/") + "\r\n");

    EXPECT_FALSE(Fetch({.url = server.Url("/"), .headers = {{"Authorization", "token"}}}).IsSuccess());
    EXPECT_FALSE(Fetch({.url = server.Url("/"), .form = {{"device", "secret"}}}).IsSuccess());
    EXPECT_THAT(other.requests, IsEmpty());
    // A request with neither headers nor a form does follow the same redirect, which shows that
    // the two failures above come from what those requests carried.
    EXPECT_EQ(Fetch({.url = server.Url("/")}).body, "moved");
}

TEST_F(HttpClientTest, TheTwoTimeOutsAreToldApart) {
    // The reply limit is the longer, so that a reply timed by the connection limit would show.
    client->connectTimeout = 100ms;
    client->requestTimeout = 400ms;
    // No reply is set for "/silent", so the connection is made but the answer does not come. The
    // list varies method, headers and form because each combination must be timed by the reply
    // limit.
    const HttpRequest connected[] = {
        {.url = server.Url("/silent")},
        {"GET", server.Url("/silent"), {{"Language", "English"}}},
        {"GET", server.Url("/silent"), {}, {{"a", "1"}}},
        {"POST", server.Url("/silent"), {}, {{"a", "1"}}},
        {"POST", server.Url("/silent")},
        {"PUT", server.Url("/silent")},
        {"DELETE", server.Url("/silent"), {{"Language", "English"}}},
    };
    for (const HttpRequest& request : connected) {
        SCOPED_TRACE(request.method + (request.headers.empty() ? "" : " with headers") +
                     (request.form.empty() ? "" : " with a form"));
        // The wait must last at least 360 ms, nine tenths of the 400 ms limit, which is far beyond
        // the 100 ms allowed for connecting.
        const auto start = std::chrono::steady_clock::now();
        const HttpResult result = Fetch(request);
        EXPECT_EQ(result.state, timedOut) << result.error;
        // Qt's timers may fire a little early.
        EXPECT_GE(std::chrono::steady_clock::now() - start, client->requestTimeout * 9 / 10);
    }

    // The plain server never answers the TLS handshake, so the connection is never made.
    EXPECT_EQ(Fetch({.url = server.Url("/").insert(4, "s")}).state, connectionTimedOut);
    for (const std::string method : {"GET", "POST", "PUT"}) {
        EXPECT_EQ(Fetch({method, server.Url("/").insert(4, "s"), {{"Language", "English"}}}).state,
                  connectionTimedOut)
            << method;
    }
    EXPECT_EQ(Fetch({"POST", server.Url("/").insert(4, "s"), {}, {{"a", "1"}}}).state, connectionTimedOut);
}

TEST_F(HttpClientTest, AbortEndsARequestOnceAndHangsUp) {
    // A call that belongs to no request can be aborted without effect.
    HttpCall().Abort();
    const HttpCall call = Send({.url = server.Url("/silent")});
    // Waits until the server has the request, so that the abort meets a running exchange and not
    // one still being set up.
    RunUntil([this] { return !server.requests.empty(); });
    call.Abort();
    call.Abort();
    // Two aborts must give one result, which Outcome checks by count. The abort after delivery,
    // further down, must be harmless too.
    EXPECT_EQ(Outcome().state, aborted);
    RunUntil([this] { return server.openConnections == 0; });
    call.Abort();

    // This address cannot be fetched, but the abort comes before the failure is delivered, so the
    // caller hears aborted and not error.
    Send({.url = "already failed"}).Abort();
    EXPECT_EQ(Outcome().state, aborted);
}

TEST_F(HttpClientTest, PullingTheNetworkFailsRunningAndNewRequests) {
    server.replies["/"] = WebServer::Reply(200, "");
    Send({.url = server.Url("/silent")});
    // Going offline ends the running request with an error, without waiting for a time-out, and
    // the next Fetch fails although the server could still answer.
    reachability.Override(false);
    EXPECT_EQ(Outcome().state, error);
    EXPECT_EQ(Fetch({.url = server.Url("/")}).state, error);
    reachability.Override(true);
    EXPECT_EQ(Fetch({.url = server.Url("/")}).state, finished);
}

TEST_F(HttpClientTest, NoCallbackOutlivesTheClient) {
    const HttpCall running = Send({.url = server.Url("/silent")});
    // The empty request fails, and its callback destroys the client while the client is still
    // calling it. The request sent after it and the silent one must then stay unheard.
    client->Send({}, [this](const HttpResult&) { client.reset(); });
    Send({});
    RunUntil([this] { return !client; });
    // The call outlives its client, and aborting it must still do no harm.
    running.Abort();
    // Gives a stray callback 20 ms of event loop in which to show itself.
    QTest::qWait(20);
    EXPECT_THAT(results, IsEmpty());
}

TEST_F(HttpClientTest, HttpsNeedsATrustedCertificateForTheRightHost) {
    const TestCertificates certificates;
    std::vector<RequestState> states;
    for (const QSslConfiguration& tls :
         {certificates.trusted, certificates.otherHost, certificates.stranger}) {
        WebServer secure(tls);
        secure.replies["/"] = WebServer::Reply(200, "");
        states.push_back(Fetch({.url = secure.Url("/"), .headers = {{"Authorization", "token"}}}).state);
        // The server must see a request exactly when the fetch succeeds. With a refused
        // certificate the token has therefore not left the client.
        EXPECT_EQ(secure.requests.empty(), states.back() == error);
    }
    EXPECT_THAT(states, ElementsAre(finished, error, error));
}

}  // namespace
}  // namespace tavolux
