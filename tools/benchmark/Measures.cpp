/*
 * Reads the process's memory from Linux's /proc/self/status and its times from the system's
 * clocks, and offers the event loop run and the percentile that the probes build on. Times are
 * differences between two readings; a single reading means little.
 */
#include "Measures.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>

namespace tavolux {
namespace {

constexpr double kKilobytesPerMegabyte = 1024;

// A line of /proc/self/status, such as "VmHWM:  123456 kB".
double StatusInMegabytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon rules out longer names that merely begin with the key.
        if (line.starts_with(key) && line[key.size()] == ':') {
            // `stod` skips the blanks and stops before "kB": 123456 kB gives 120.5625.
            return std::stod(line.substr(key.size() + 1)) / kKilobytesPerMegabyte;
        }
    }
    throw std::runtime_error("No " + std::string(key) + " in /proc/self/status");
}

double Seconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) +
           std::chrono::duration<double>(std::chrono::nanoseconds(now.tv_nsec)).count();
}

}  // namespace

double PeakMemory() {
    return StatusInMegabytes("VmHWM");
}

double Memory() {
    return StatusInMegabytes("VmRSS");
}

double CpuSeconds() {
    return Seconds(CLOCK_PROCESS_CPUTIME_ID);
}

double MonotonicSeconds() {
    return Seconds(CLOCK_MONOTONIC);
}

void RunEventLoop(double seconds) {
    QEventLoop loop;
    QTimer::singleShot(std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(seconds)),
                       &loop, &QEventLoop::quit);
    loop.exec();
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) throw std::runtime_error("Nothing was measured");
    // The nearest rank: 0.99 of 40 values is 39.6, rounded up to the 40th, at index 39. A share of
    // 0 gives -1, which the clamp lifts to 0.
    const auto rank = static_cast<std::ptrdiff_t>(std::ceil(share * static_cast<double>(values.size()))) - 1;
    const auto nth = values.begin() + std::clamp<std::ptrdiff_t>(rank, 0, std::ssize(values) - 1);
    std::ranges::nth_element(values, nth);
    return *nth;
}

}  // namespace tavolux
