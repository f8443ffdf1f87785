#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "driver/DevServer.h"
#include "driver/Driver.h"

namespace tavolux {

// The game in a shown window, whose frames the software renderer draws one at a time as the clock steps.
class ShownGame {
public:
    // Online, frames come no faster than real time, so that the game keeps pace with the server.
    explicit ShownGame(const Options& options);

    // Runs and draws frames for this much game time.
    void Run(double seconds);
    // Runs and draws frames until `done` answers true, and keeps the CPU time that each took, in
    // milliseconds. Throws if that takes more than `longest` seconds of game time.
    void Record(std::vector<double>& frameTimes, const std::function<bool()>& done, double longest);
    void Until(const std::function<bool()>& done, double longest);

    Driver driver;

private:
    void Frame();

    bool realTime;
    double lastFrame = 0;
};

// A signed in guest, whose game talks to a development server of its own.
struct OnlineGame {
    OnlineGame();

    QTemporaryDir profile;
    DevServer server;
    std::unique_ptr<ShownGame> game;
};

}  // namespace tavolux
