#pragma once

#include <chrono>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "driver/Driver.h"

namespace tavolux {

// A check that did not hold.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What must hold after every action. Every check throws `Failure`. Qt's warnings and the game's faults count
// as failures too.
class Checks {
public:
    // Real time counts only with a server, the one thing that a request waits for.
    explicit Checks(bool hasServer);
    ~Checks();
    Checks(const Checks&) = delete;
    Checks& operator=(const Checks&) = delete;

    // Call it once a new game has started, before any check.
    void Launched();
    // The overlay, or a full room, may wait while the network is down, since the game waits for it then.
    void AfterAction(bool networkUp);
    // Backs and taps its way to the main menu, or to the sign-in screen, within bounds.
    void ReachMenu(Driver& driver);

    std::vector<std::string> Unvisited() const;
    // The stack, and every screen shown.
    std::string Describe() const;
    std::size_t ScreenCount() const { return names.size(); }

private:
    struct Since {
        double game;
        std::chrono::steady_clock::time_point real;
    };
    // Something the game waits for, and the words for one that has lasted too long.
    struct Wait {
        std::string_view what;
        std::string_view limit;
        std::optional<Since> since;
    };

    void CheckStack() const;
    void CheckWaits(bool networkUp);
    void CheckWait(Wait& wait, bool waiting, double bound) const;
    static void CheckWarnings();
    bool AtMenu() const;
    void LeaveOneStep(Driver& driver, bool tapsCloser) const;

    bool hasServer;
    double longestRequest = 0;
    Wait busy{"The busy overlay has been up", "longer than any request can take"};
    Wait starting{"The full room has waited for its start", "longer than the server takes to start it"};
    std::vector<Node> screens;
    std::set<std::string> names;
    std::set<std::string> visited;
};

}  // namespace tavolux
