#pragma once

#include <algorithm>
#include <cstdint>

namespace tavolux {

// Far above any real total, and far enough below the 64-bit limit that no sum or charge nears it.
inline constexpr std::int64_t kMaxBalance = 1'000'000'000'000'000;

// Coins or diamonds held. Whatever amount it is given, a damaged server total included, it keeps one
// between zero and `kMaxBalance`; a charge takes at most what there is and never adds.
class Balance {
public:
    constexpr Balance(std::int64_t given = 0) : amount(std::clamp<std::int64_t>(given, 0, kMaxBalance)) {}
    constexpr operator std::int64_t() const { return amount; }

    constexpr Balance& operator-=(std::int64_t fee) {
        amount -= std::clamp<std::int64_t>(fee, 0, amount);
        return *this;
    }

private:
    std::int64_t amount;
};

}  // namespace tavolux
