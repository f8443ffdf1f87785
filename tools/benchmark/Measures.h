#pragma once

#include <vector>

namespace tavolux {

// In MB: the most this process has held in memory so far, and what it holds now.
double PeakMemory();
double Memory();
// The CPU time of all this process's threads so far, in seconds.
double CpuSeconds();
// The monotonic clock, which all the processes of the machine share.
double MonotonicSeconds();
// Runs Qt's event loop for that long.
void RunEventLoop(double seconds);
// `share` from 0 to 1, of values that must not be empty.
double Percentile(std::vector<double> values, double share);

}  // namespace tavolux
