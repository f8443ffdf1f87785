/*
 * Writes a duration as text by taking out the largest unit first and passing on the rest: 93784
 * seconds become "01d:02h:03m:04s".
 */
#include "game/screens/TimeLeft.h"

#include <iomanip>
#include <sstream>

namespace tavolux {
namespace {

// Takes the whole units out of `time` and writes them as "07m" or "-07m".
template <class Unit>
std::string TakeWhole(std::chrono::seconds& time, char letter) {
    // The cast rounds towards zero, so -90 seconds give -1 minute and leave -30 seconds.
    const auto units = std::chrono::duration_cast<Unit>(time);
    time -= units;
    std::ostringstream text;
    // The sign is written apart, because -7 would fill the width of two and lose its zero.
    text << (units.count() < 0 ? "-" : "") << std::setfill('0') << std::setw(2) << std::abs(units.count())
         << letter;
    return text.str();
}

}  // namespace

std::string TimeLeftText(std::chrono::seconds time) {
    time %= std::chrono::days(1);
    std::string text = TakeWhole<std::chrono::hours>(time, 'h');
    text += ':' + TakeWhole<std::chrono::minutes>(time, 'm');
    return text + ':' + TakeWhole<std::chrono::seconds>(time, 's');
}

std::string DaysLeftText(std::chrono::seconds time) {
    const std::string days = TakeWhole<std::chrono::days>(time, 'd');
    return days + ':' + TimeLeftText(time);
}

}  // namespace tavolux
