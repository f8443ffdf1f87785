/*
 * Sends requests as transfers that the client owns until their results are delivered. A transfer's
 * end only queues `Deliver`, which drops the transfer and then runs the callback from the event
 * loop. Loss of the network fails whatever is still in the list, and a request sent while it is
 * down takes the same way to its callback.
 */
#include "platform/HttpClient.h"

#include <QNetworkAccessManager>
#include <algorithm>

#include "engine/QtText.h"
#include "platform/HttpTransfer.h"

namespace tavolux {
namespace {

constexpr int kOk = 200;
constexpr int kLastSuccess = 299;
constexpr int kNotModified = 304;
constexpr std::string_view kNetworkDown = "The network is down";

}  // namespace

std::string HttpResult::Header(std::string_view name) const {
    const auto header = std::ranges::find_if(headers, [name](const auto& field) {
        return ToQt(field.first).compare(ToQt(name), Qt::CaseInsensitive) == 0;
    });
    // The first match wins, and a missing header reads as empty.
    return header == headers.end() ? std::string() : header->second;
}

bool HttpResult::IsSuccess() const {
    return (status >= kOk && status <= kLastSuccess) || status == kNotModified;
}

void HttpCall::Abort() const {
    // The handle does not keep the transfer alive, so aborting after delivery does nothing.
    if (const auto running = transfer.lock()) running->Abort();
}

HttpClient::HttpClient()
    : network(std::make_unique<QNetworkAccessManager>()),
      networkChanges(Reachability::Listen([this](bool up) {
          if (up) return;
          // Because delivery is queued, failing a transfer does not change the list during this
          // loop.
          for (const auto& transfer : transfers) transfer->Fail(RequestState::error, kNetworkDown);
      })) {}

HttpClient::~HttpClient() = default;

HttpCall HttpClient::Send(const HttpRequest& request, Callback onEnd) {
    const auto transfer = transfers.emplace_back(std::make_shared<HttpTransfer>());
    transfer->onEnd = [this, ended = transfer.get(), onEnd = std::move(onEnd)] {
        // The list keeps `ended` alive until `Deliver` runs. With `network` as the context object,
        // a queued delivery is dropped if the client is destroyed first.
        QMetaObject::invokeMethod(
            network.get(), [this, ended, onEnd] { Deliver(*ended, onEnd); }, Qt::QueuedConnection);
    };
    if (Reachability::IsReachable()) {
        transfer->Start(*network, request, connectTimeout, requestTimeout);
    } else {
        transfer->Fail(RequestState::error, kNetworkDown);
    }
    return HttpCall(transfer);
}

// The callback comes last: it may send, abort, or destroy this client.
void HttpClient::Deliver(HttpTransfer& ended, const Callback& onEnd) {
    // Moved out first, because erasing the transfer may destroy it along with its result.
    const HttpResult result = std::move(*ended.result);
    std::erase_if(transfers, [&ended](const auto& transfer) { return transfer.get() == &ended; });
    onEnd(result);
}

}  // namespace tavolux
