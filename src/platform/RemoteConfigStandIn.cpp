/*
 * Fetches the configuration over HTTP and sorts the reply into one of the fetch statuses. Both
 * calls answer later, through a callback.
 */
#include "platform/RemoteConfigStandIn.h"

#include "platform/HttpClient.h"

namespace tavolux {
namespace {

constexpr int kBadRequest = 400;
constexpr int kTooManyRequests = 429;

FetchResult ToFetchResult(const HttpResult& reply) {
    const Json values = Json::Parse(reply.body);
    // Both are needed: a 200 whose body is not an object does not count as a success and falls
    // through to the tests below.
    if (reply.IsSuccess() && values.IsObject()) return {.status = FetchStatus::success, .values = values};
    if (reply.state == RequestState::aborted) return {.status = FetchStatus::cancelled};
    if (reply.status == kBadRequest) return {.status = FetchStatus::invalid};
    if (reply.status == kTooManyRequests) {
        return {.status = FetchStatus::throttled, .reason = "retry after " + reply.Header("Retry-After")};
    }
    return {.status = FetchStatus::error, .reason = std::to_string(reply.status) + ' ' + reply.error};
}

}  // namespace

RemoteConfigStandIn::RemoteConfigStandIn(const std::string& server) : url(server + "/vendor/config") {}

void RemoteConfigStandIn::CheckAvailability(std::function<void(bool)> onResult) {
    // The delay of 0 keeps the callback out of this call. `available` is read when it runs, so a
    // change made in between counts.
    After(0, [this, onResult = std::move(onResult)] { onResult(available); });
}

void RemoteConfigStandIn::Fetch(std::function<void(const FetchResult&)> onResult) {
    HttpClient::instance->Send({.url = url},
                               Guarded([onResult = std::move(onResult)](const HttpResult& reply) {
                                   onResult(ToFetchResult(reply));
                               }));
}

}  // namespace tavolux
