/*
 * Pins down how UiManager::FormatPriceValue shortens amounts with k and M, and that it follows the
 * default locale for its separators.
 */
#include <QLocale>

#include <gtest/gtest.h>

#include "game/screens/UiManager.h"

namespace tavolux {
namespace {

TEST(Money, IsWrittenCompactly) {
    // Below 1,000, negatives included, nothing is shortened. Two decimals are cut off, so
    // 1,239,999 gives 1.23M, and trailing zeros go, so 1,004 gives 1k. With one decimal 10,050
    // goes up to 10.1k, yet 99,999 stays at 99.9k. M is the largest unit, whatever the size.
    const std::vector<std::pair<std::int64_t, std::string>> cases = {
        {0, "0"},
        {999, "999"},
        {-1'234, "-1,234"},
        {-123'456'789, "-123,456,789"},
        {1'000, "1k"},
        {1'004, "1k"},
        {1'234, "1.23k"},
        {9'999, "9.99k"},
        {10'000, "10k"},
        {10'050, "10.1k"},
        {10'460, "10.5k"},
        {10'600, "10.6k"},
        {12'345, "12.3k"},
        {99'999, "99.9k"},
        {100'000, "100k"},
        {100'499, "100k"},
        {123'456, "123k"},
        {999'999, "999k"},
        {1'000'000, "1M"},
        {1'234'567, "1.23M"},
        {1'239'999, "1.23M"},
        {1'240'000, "1.24M"},
        {1'500'000, "1.5M"},
        {9'999'999, "9.99M"},
        {10'050'000, "10.1M"},
        {10'460'000, "10.5M"},
        {10'500'000, "10.5M"},
        {12'345'678, "12.3M"},
        {99'999'999, "99.9M"},
        {100'000'000, "100M"},
        {123'456'789, "123M"},
        {2'147'483'647, "2147M"},
        {5'000'000'000, "5000M"},
        {INT64_MAX, "9223372036854M"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(UiManager::FormatPriceValue(amount), text);
}

TEST(Money, UsesTheSeparatorsOfTheDevice) {
    // The default locale holds for the whole process, so it is kept here and put back at the end;
    // later tests would otherwise see German separators.
    const QLocale before;
    QLocale::setDefault(QLocale::German);
    EXPECT_EQ(UiManager::FormatPriceValue(1'234), "1,23k");
    EXPECT_EQ(UiManager::FormatPriceValue(-1'234), "-1.234");
    QLocale::setDefault(before);
}

}  // namespace
}  // namespace tavolux
