#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/Scene.h"
#include "platform/Device.h"

namespace tavolux {

struct Options {
    std::filesystem::path profileFolder;
    // Without one the network is down.
    std::string server;
    Platform platform = Platform::android;
    Vec2 screenSize = kCanvasSize;
    float notch = 0;
    std::optional<std::uint32_t> seed;
    bool sound = true;
};

}  // namespace tavolux
