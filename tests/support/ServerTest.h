#pragma once

#include <functional>
#include <source_location>

#include "driver/DevServer.h"
#include "support/GameTest.h"

namespace tavolux {

// The whole game against a development server of its own.
class ServerTest : public GameTest {
protected:
    ServerTest() { options.server = server.Url(); }
    // The game goes first, so that it does not see the server leave.
    ~ServerTest() override { game.reset(); }

    // Runs the game and the network until `done`. Throws, and so ends the test, when that takes too long.
    void Until(const std::function<bool()>& done,
               std::source_location caller = std::source_location::current()) const;
    // Until no overlay shows and no request is pending.
    void Settle(std::source_location caller = std::source_location::current()) const;
    // Signs in as a guest, launching the game unless it runs, and waits for the menu and the socket.
    void SignIn();

    DevServer server;
};

}  // namespace tavolux
