#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace tavolux {

// What a child process of the benchmark measures, and answers as one line of JSON. Each needs a
// `QGuiApplication` made after `PrepareHeadless`.
struct Probe {
    std::string_view name;
    nlohmann::json (*measure)();
};

// Null if there is no such probe.
const Probe* FindProbe(std::string_view name);

}  // namespace tavolux
