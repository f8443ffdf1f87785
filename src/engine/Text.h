#pragma once

#include <string>
#include <string_view>

namespace tavolux {

// Joins texts of any kind; string views have no `+`.
template <class... Pieces>
std::string Concat(const Pieces&... pieces) {
    std::string text;
    (text.append(pieces), ...);
    return text;
}

// Someone else's text, fit for a box of ours: control characters become blanks, and "…" replaces what is too
// long.
std::string OneLine(std::string_view text, std::size_t maxLetters);

}  // namespace tavolux
