#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Json.h"

// The text frames of Socket.IO 3 and 4 over Engine.IO 4, for the root namespace.
namespace tavolux::socketio {

enum class PacketType { open, close, ping, connect, disconnect, event, ack, connectError };

struct Packet {
    PacketType type;
    // Pairs an acknowledgement with its request.
    std::optional<int> id;
    Json data;
};

inline constexpr std::string_view kPongFrame = "3";
inline constexpr std::string_view kDisconnectFrame = "41";

// The WebSocket address of the server at `url`; empty unless that is an http, https, ws or wss address.
std::string EndpointUrl(std::string_view url);

std::string ConnectFrame(const Json& auth);
std::string EventFrame(std::string_view event, const Json& payload, int id);

// Nothing for a frame that is cut, garbled, binary or meant for another namespace.
std::optional<Packet> ParseFrame(std::string_view frame);
// The request that an acknowledgement answers, even one that `ParseFrame` cannot read.
std::optional<int> AnsweredId(std::string_view frame);
// How long the server that sent this handshake may go without a ping.
std::chrono::milliseconds SilenceLimit(const Json& handshake);

}  // namespace tavolux::socketio
