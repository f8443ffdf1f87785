#pragma once

#include <QImage>
#include <QRectF>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/App.h"
#include "driver/MatchState.h"
#include "engine/FrameLoop.h"

namespace tavolux {

// A request that cannot be carried out. The game is as it was.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ShownNode {
    std::string path;
    std::string text;
    bool tappable = false;
    // In window pixels, from the top left corner.
    QRectF rect;
    Node node;
};

struct ScreenState {
    std::vector<ShownNode> nodes;
    std::vector<std::string> stack;
};

// Lets Qt run without a display. Call it before creating the `QGuiApplication`.
void PrepareHeadless();

// Runs the real app without a window or sound, and works it as a player would. A path is any ending of a
// node's full path, in whole names.
class Driver {
public:
    explicit Driver(const Options& options);

    // --- Time ---
    // Runs frames without drawing them. With `Options::speed` the clock runs by itself, and this waits.
    void Advance(double seconds);

    // --- Input ---
    // Presses and releases on the node's centre; whatever is on top there gets the tap.
    void Tap(std::string_view path) { Tap(Find(path)); }
    void Tap(const Node& node);
    // "\n" is the return key and "\b" is backspace.
    void Type(std::string_view text);
    void Back();
    void SetNetwork(bool up);

    // --- The match ---
    // Fixes the next offline roll, whoever rolls.
    static void FixDice(int first, int second);
    static MatchState Match() { return ReadMatchState(); }

    // --- What is on screen ---
    // The one shown node that has this path.
    Node Find(std::string_view path) const;
    std::vector<Node> FindAll(std::string_view path) const;
    ScreenState Screen() const;
    // The names of the open panels, from the bottom up.
    static std::vector<std::string> Stack();
    QImage Grab() const;
    void Shot(const std::filesystem::path& file) const;
    bool HasQuit() const { return hasQuit; }
    // What the game has asked to open; the driver starts no browser or mail program.
    const std::vector<std::string>& OpenedUrls() const { return openedUrls; }

private:
    void RunFrames(double seconds);
    std::vector<Node> ShownNodes() const;

    App app;
    std::optional<FrameLoop> freeRunning;
    // What rounding to whole frames has left over, so that short advances add up.
    double timeOwed = 0;
    bool hasQuit = false;
    std::vector<std::string> openedUrls;
};

}  // namespace tavolux
