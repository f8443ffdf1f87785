#pragma once

#include "game/match/GamePlayManager.h"
#include "support/ServerTest.h"

namespace tavolux {

// An online match in which the test speaks for the server. The player sits at seat 0; the others are "1",
// "2" and "3", by their seats.
class ScriptedMatchTest : public ServerTest {
protected:
    using json = nlohmann::json;
    static constexpr int N = START_POSITION;

    ScriptedMatchTest() { SignIn(); }

    static GamePlayManager& Engine() { return *GamePlayManager::instance; }
    static std::string UserAt(int seat);

    // A running room with these tokens. `changes` are laid over its "oData".
    static json Room(const TokenPositions& tokens, const json& changes = json::object());
    // Rejoins that room.
    void Enter(const json& room) const;
    // Fixes the next acknowledgement of that request.
    void Answer(std::string_view request, const json& arguments) const;
    // Returns once the game has handled the event. No game time passes.
    void Send(std::string_view event, const json& data) const;
    void SendMove(int seat, int token, int toMove, const json& changes = json::object()) const;
    // The payloads that have arrived.
    std::vector<json> Requests(std::string_view request) const;
    // The same, as the texts that came, keys in their order.
    std::vector<std::string> RequestTexts(std::string_view request) const;
    // Lets the requests on their way be answered. No game time passes.
    void Flush() const;

private:
    // Of each request of that name that has arrived: its payload, or the text that it came as.
    std::vector<json> Arrived(std::string_view request, std::string_view part) const;
};

}  // namespace tavolux
