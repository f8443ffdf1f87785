#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "app/Renderer.h"
#include "engine/Scene.h"
#include "platform/Device.h"

class QTemporaryDir;

namespace tavolux {

enum class Program { game, driver };

// The program cannot start as it was asked to. The message is one line, written for the person who asked.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(std::string message);
};

struct Options {
    std::filesystem::path profileFolder;
    // Without one the network is down.
    std::string server;
    Platform platform = Platform::android;
    Vec2 screenSize = kCanvasSize;
    float notch = 0;
    std::optional<std::uint32_t> seed;
    // Times real time; at 0 the driver's clock moves only on request.
    double speed = 0;
    bool sound = true;
    // Chosen for the machine unless asked for. The driver always draws with the software renderer.
    std::optional<Renderer> renderer;
    bool help = false;
    // Set when the driver was given no profile: the folder lasts as long as a copy of these options.
    std::shared_ptr<QTemporaryDir> temporaryProfile;
};

// `arguments` start with the program's name. Needs no `QGuiApplication`. Throws `UsageError`.
Options ParseOptions(std::span<char*> arguments, Program program);

// The answer to `--help`.
std::string Usage(Program program);

}  // namespace tavolux
