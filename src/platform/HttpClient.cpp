#include "platform/HttpClient.h"

namespace tavolux {
std::string HttpResult::Header(std::string_view) const {
    return {};
}
bool HttpResult::IsSuccess() const {
    return false;
}
void HttpCall::Abort() const {}
HttpCall HttpClient::Send(HttpRequest, std::function<void(const HttpResult&)>) {
    return {};
}
}  // namespace tavolux
