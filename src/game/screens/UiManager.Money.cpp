/*
 * Turns amounts into short text such as 1.5k, using the separators of the device's culture.
 * Amounts below 1,000, negative ones included, match no range and go to PutCommaIntoString.
 */
#include "game/screens/UiManager.h"

#include <algorithm>
#include <array>

#include "platform/Device.h"

namespace tavolux {
namespace {

// The ranges must run from largest to smallest, because the first one whose from is reached is
// used.
struct MoneyRange {
    std::int64_t from;
    // Up to here an amount is rounded to the nearest step; above, it is rounded down.
    std::int64_t nearestUpTo;
    std::int64_t step;
    int decimals;
    char letter;
};

constexpr std::array<MoneyRange, 6> kMoneyRanges = {{
    {100'000'000, 0, 1'000'000, 0, 'M'},
    {10'000'000, 10'499'999, 100'000, 1, 'M'},
    {1'000'000, 1'004'999, 10'000, 2, 'M'},
    {100'000, 100'499, 1'000, 0, 'k'},
    {10'000, 10'549, 100, 1, 'k'},
    {1'000, 1'004, 10, 2, 'k'},
}};

}  // namespace

std::string UiManager::PutCommaIntoString(std::int64_t number) {
    constexpr int kGroupSize = 3;
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Works from the right, so positions still to come stay valid: 1234567 gets separators at 4
    // and then 1. firstDigit keeps one from landing right after a minus sign.
    for (auto at = std::ssize(text) - kGroupSize; at > firstDigit; at -= kGroupSize) {
        text.insert(at, Device::Culture().groupSeparator);
    }
    return text;
}

std::string UiManager::FormatPriceValue(std::int64_t number) {
    const auto* const range =
        std::ranges::find_if(kMoneyRanges, [&](const MoneyRange& r) { return number >= r.from; });
    if (range == kMoneyRanges.end()) return PutCommaIntoString(number);

    const std::int64_t rounding = number <= range->nearestUpTo ? range->step / 2 : 0;
    std::string text = std::to_string((number + rounding) / range->step);
    int decimals = range->decimals;
    // Stops once the decimals are used up, so whole zeros survive: 20,000 gives 200, then 20k.
    // 1,500,000 gives 150, then 1.5M.
    for (; decimals > 0 && text.back() == '0'; --decimals) text.pop_back();
    if (decimals > 0) text.insert(text.size() - decimals, Device::Culture().decimalSeparator);
    return text + range->letter;
}

}  // namespace tavolux
