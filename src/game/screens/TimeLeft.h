#pragma once

#include <chrono>
#include <string>

namespace tavolux {

// "05h:07m:09s"; whole days are left out.
std::string TimeLeftText(std::chrono::seconds time);
// "02d:05h:07m:09s". In a time that has passed, every part but a zero has a minus sign.
std::string DaysLeftText(std::chrono::seconds time);

}  // namespace tavolux
