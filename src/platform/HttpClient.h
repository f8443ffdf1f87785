#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Singleton.h"

namespace tavolux {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpFields headers;
    // Url-encoded into the body, with every method.
    HttpFields form;
    std::size_t maxBytes = std::size_t{4} << 20;
};

enum class RequestState { finished, error, aborted, connectionTimedOut, timedOut };

struct HttpResult {
    // The first value of that header; empty when there is none.
    std::string Header(std::string_view name) const;
    bool IsSuccess() const;

    RequestState state = RequestState::error;
    int status = 0;
    std::string body;
    std::string error;
    HttpFields headers;
};

class HttpCall {
public:
    void Abort() const;
};

class HttpClient : public Singleton<HttpClient> {
public:
    HttpCall Send(HttpRequest request, std::function<void(const HttpResult&)> onEnd);
};

}  // namespace tavolux
