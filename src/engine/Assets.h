#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavolux {

// The bytes of a read-only file of `assets/`, such as "sounds/click.wav".
std::optional<std::string> ReadAsset(std::string_view path);

}  // namespace tavolux
