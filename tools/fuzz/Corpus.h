#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tavolux::fuzz {

enum class Channel {
    // A REST reply.
    reply,
    // A Socket.IO event from the game server.
    event,
    // The acknowledgement of a socket request.
    answer,
    // A push message, or the push service's token.
    push,
    // An Engine.IO or Socket.IO frame as it travels.
    frame,
};

// Where the player is; a request is sent only from where the game sends it.
enum Stage : std::uint8_t { kMenu = 1, kWaiting = 2, kMatch = 4, kAnywhere = kMenu | kWaiting | kMatch };

// A good input. In `good`, the texts "$me", "$rival", "$someone", "$other", "$room", "$code" and "$api"
// stand for the ids of the moment: the player, another in his room, either of them, the one `$someone` is
// not, the room, its code, and the API's address.
struct Sample {
    Channel channel;
    // The REST method and the path after the API's address, or from the server's origin if it starts with a
    // slash; the event; or the request that is answered.
    std::string_view method;
    std::string_view name;
    std::string good;
    // Of a reply or an answer: where the game may send its request, and how to make it do so.
    std::uint8_t stages = kAnywhere;
    void (*ask)() = nullptr;
    // Asking, or a good reply, ends the login, as it should.
    bool endsLogin = false;
    // The request is silent: not even a rejected login ends the login.
    bool silent = false;
};

// Every REST reply that the game handles, every event and acknowledgement of its socket, every push message,
// and a frame of each packet type.
std::span<const Sample> Corpus();
// `good` with the ids of the moment in place of the stand-ins; `someoneIsMe` decides who `$someone` is.
std::string Filled(std::string_view good, bool someoneIsMe);

}  // namespace tavolux::fuzz
