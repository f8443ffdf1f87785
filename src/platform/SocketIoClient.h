#pragma once

#include <chrono>
#include <functional>
#include <limits>
#include <string_view>

#include "platform/Json.h"

namespace tavolux {

enum class ConnectionEvent {
    // The server has accepted the client, for the first time or again.
    connect,
    // Follows a `connect` that took a further attempt.
    reconnect,
    // The pause before a further attempt begins.
    reconnecting,
    reconnectAttempt,
    // The attempts are used up; the client stays closed.
    reconnectFailed,
    // An open connection is lost.
    disconnect,
    // An attempt has failed.
    error,
    // The server has answered the credentials of an attempt with an error, which may be a fault of its own
    // rather than a verdict on them; the client tries again all the same.
    refused,
};

struct SocketOptions {
    // Asked at every attempt, so that each carries the credentials of that moment.
    std::function<Json()> auth;
    std::function<void(ConnectionEvent event, std::string_view reason)> onConnectionEvent;
    // In a row. None is spent while the network is down.
    int reconnectionAttempts = std::numeric_limits<int>::max();
    std::chrono::milliseconds reconnectionDelay = std::chrono::seconds(1);
    std::chrono::milliseconds connectTimeout = std::chrono::seconds(20);
};

// The root namespace of a Socket.IO server, over WebSocket. It connects by itself, and again after every
// loss, until it is destroyed. No callback runs inside a call to the client or after its end, and any of them
// may destroy it.
class SocketIoClient {
public:
    using Handler = std::function<void(const Json&)>;

    SocketIoClient(std::string_view url, SocketOptions options);
    SocketIoClient(const SocketIoClient&) = delete;
    SocketIoClient& operator=(const SocketIoClient&) = delete;
    ~SocketIoClient();

    bool IsOpen() const;

    // `ack` gets the array of the server's arguments. `onLost` runs in its place if the link is down or drops
    // first: nothing is kept for a later connection.
    void Emit(std::string_view event, const Json& payload, Handler ack = {},
              std::function<void()> onLost = {});
    // The handler gets the event's first argument, and outlasts reconnections.
    void On(std::string_view event, Handler handler);
    // Removes every handler of the event.
    void Off(std::string_view event);

private:
    class Connection;
    // Deletes itself once closed, when none of its calls is on the stack any more.
    Connection* connection;
};

}  // namespace tavolux
