#pragma once

#include <string>
#include <string_view>

#include "driver/Driver.h"

namespace tavolux {

// Carries out one line of JSON, such as {"do":"tap","path":"Local_Button"}. Whatever the line holds, the
// answer is one line: {"ok":true,…} or {"ok":false,"error":"…"}.
std::string Answer(Driver& driver, std::string_view line);

}  // namespace tavolux
