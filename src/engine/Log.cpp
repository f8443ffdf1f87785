/*
 * Passes log lines and fault reports to two separate sinks, and to standard error while the sink
 * concerned is empty. The enabled flag is checked by `Log`, not here, so a direct `WriteLog` and
 * every fault get through regardless.
 */
#include "engine/Log.h"

#include <iostream>

namespace tavolux {
namespace {

bool logEnabled = false;
LogSink logSink;
LogSink faultSink;

void Deliver(const LogSink& sink, std::string_view line) {
    if (sink) {
        sink(line);
    } else {
        std::cerr << line << '\n';
    }
}

}  // namespace

void SetLogEnabled(bool enabled) {
    logEnabled = enabled;
}

bool IsLogEnabled() {
    return logEnabled;
}

void SetLogSink(LogSink sink) {
    logSink = std::move(sink);
}

void WriteLog(std::string_view line) {
    Deliver(logSink, line);
}

void ReportFault(std::string_view description) {
    Deliver(faultSink, description);
}

void SetFaultSink(LogSink sink) {
    faultSink = std::move(sink);
}

}  // namespace tavolux
