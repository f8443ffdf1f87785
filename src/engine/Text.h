#pragma once

#include <string>

namespace tavolux {

// Joins texts of any kind; string views have no `+`.
template <class... Pieces>
std::string Concat(const Pieces&... pieces) {
    std::string text;
    (text.append(pieces), ...);
    return text;
}

}  // namespace tavolux
