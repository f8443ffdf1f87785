#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Singleton.h"
#include "platform/Reachability.h"

class QNetworkAccessManager;

namespace tavolux {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpFields headers;
    // Url-encoded into the body, with every method.
    HttpFields form;
    // A longer reply is an error.
    std::size_t maxBytes = std::size_t{4} << 20;
};

enum class RequestState { finished, error, aborted, connectionTimedOut, timedOut };

// A finished request has the server's whole reply, whatever its status; any other has only `error`.
struct HttpResult {
    // Ignores the case of `name`; empty when there is no such header.
    std::string Header(std::string_view name) const;
    bool IsSuccess() const;

    RequestState state = RequestState::error;
    int status = 0;
    std::string body;
    std::string error;
    HttpFields headers;
};

class HttpTransfer;

// A handle to a request. Dropping it leaves the request running.
class HttpCall {
public:
    HttpCall() = default;
    explicit HttpCall(std::weak_ptr<HttpTransfer> running) : transfer(std::move(running)) {}

    // Unless the callback has run already, it is told `aborted`.
    void Abort() const;

private:
    std::weak_ptr<HttpTransfer> transfer;
};

// HTTP, and HTTPS with verified certificates. Only a bare GET, without headers or form, follows redirects or
// is repeated on a broken connection: any other request goes once, and only to the address that it names.
class HttpClient : public Singleton<HttpClient> {
public:
    using Callback = std::function<void(const HttpResult&)>;

    HttpClient();
    ~HttpClient();

    // `onEnd` runs once, from the event loop, unless this client is destroyed first.
    HttpCall Send(const HttpRequest& request, Callback onEnd);
    // The requests whose callback has yet to run.
    int PendingCount() const { return static_cast<int>(transfers.size()); }

    // In real time: until the request has gone out, and from then until its reply is complete.
    std::chrono::milliseconds connectTimeout = std::chrono::seconds(15);
    std::chrono::milliseconds requestTimeout = std::chrono::seconds(30);

private:
    void Deliver(HttpTransfer& ended, const Callback& onEnd);

    std::unique_ptr<QNetworkAccessManager> network;
    std::vector<std::shared_ptr<HttpTransfer>> transfers;
    Reachability::Subscription networkChanges;
};

}  // namespace tavolux
