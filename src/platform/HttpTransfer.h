#pragma once

#include <QTimer>
#include <optional>

#include "platform/HttpClient.h"

class QNetworkReply;

namespace tavolux {

// One request of `HttpClient`, from its start to its result. Destroying it closes its connection.
class HttpTransfer {
public:
    HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    void Start(QNetworkAccessManager& network, const HttpRequest& request,
               std::chrono::milliseconds connectTimeout, std::chrono::milliseconds requestTimeout);
    // Does nothing once there is a result.
    void Fail(RequestState state, std::string_view reason);
    // Also replaces a result that has not been handed over yet.
    void Abort();

    // Called when there first is a result, possibly from within the calls above.
    std::function<void()> onEnd;
    std::optional<HttpResult> result;

private:
    void Receive();
    void Complete();
    void End(HttpResult outcome);

    std::unique_ptr<QNetworkReply> reply;
    // The reply's signals are tied to it, so they stop before the reply is destroyed.
    QTimer deadline;
    bool sent = false;
    std::size_t maxBytes = 0;
    std::string body;
};

}  // namespace tavolux
