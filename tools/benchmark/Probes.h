#pragma once

#include <array>
#include <span>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

namespace tavolux {

// What a child process of the benchmark measures, and answers as one line of JSON. Each needs a
// `QGuiApplication` made after `PrepareHeadless`.
struct Probe {
    std::string_view name;
    nlohmann::json (*measure)();
};

// From the signed-in menu to a public room for four: each tap, and the panel that it opens.
inline constexpr std::array<std::pair<const char*, const char*>, 3> kToFullWaitingRoom{{
    {"FourPlayer_Button", "SelectOnlineColor_Panel"},
    {"SelectOnlineColor_Panel/BG/Yellow/Button", "PublicRoom_Panel"},
    {"Create_Button", "SafeArea/MatchMaking_Panel"},
}};

// The probe of that name, or null.
const Probe* FindIn(std::span<const Probe> probes, std::string_view name);
// Null if there is no such probe.
const Probe* FindProbe(std::string_view name);

}  // namespace tavolux
