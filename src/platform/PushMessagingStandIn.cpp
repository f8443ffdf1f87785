/*
 * Turns the server's "token" and "push" socket events into the two events of `PushMessaging`.
 */
#include "platform/PushMessagingStandIn.h"

#include "platform/Device.h"

namespace tavolux {
namespace {

Json Credentials() {
    return Json::Object({{"device", Device::UniqueIdentifier()}});
}

PushMessage ToMessage(const Json& sent) {
    PushMessage message;
    // Without a notification object the body stays unset, which is not the same as an empty text.
    if (const Json notification = sent["notification"]; notification.IsObject())
        message.body = notification["body"].Text();
    const Json data = sent["data"];
    for (const std::string& key : data.Keys()) message.data.push_back(data[key].Text());
    return message;
}

}  // namespace

PushMessagingStandIn::PushMessagingStandIn(const std::string& server) : url(server + "/vendor/push") {}

void PushMessagingStandIn::Register() {
    // A second call replaces the socket. The handlers below are in time, since the connection
    // starts only from the event loop.
    socket.emplace(url, SocketOptions{.auth = Credentials});
    socket->On("token", [this](const Json& token) { tokenReceived.Raise(token.Text()); });
    socket->On("push", [this](const Json& sent) { messageReceived.Raise(ToMessage(sent)); });
}

}  // namespace tavolux
