/*
 * Small helpers for unsorted lists, which search from the front and compare by equality.
 */
#pragma once

#include <algorithm>
#include <vector>

namespace tavolux {

template <class Range, class T>
constexpr bool Contains(const Range& range, const T& value) {
    return std::ranges::find(range, value) != std::ranges::end(range);
}

template <class T>
void RemoveOne(std::vector<T>& list, const T& value) {
    // Erases the first match only and keeps the order of the rest: removing 2 from {1, 2, 2}
    // leaves {1, 2}. An absent value changes nothing.
    if (const auto found = std::ranges::find(list, value); found != list.end()) list.erase(found);
}

// For a list that holds each value at most once.
template <class T>
void SetMember(std::vector<T>& list, const T& value, bool member) {
    // Both branches can be repeated without further effect.
    if (!member) {
        RemoveOne(list, value);
    } else if (!Contains(list, value)) {
        list.push_back(value);
    }
}

}  // namespace tavolux
