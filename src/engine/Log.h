#pragma once

#include <functional>
#include <sstream>
#include <string_view>

namespace tavolux {

using LogSink = std::function<void(std::string_view line)>;

// The diagnostic log. It goes to standard error until another sink is set; an empty sink restores that.
void SetLogEnabled(bool enabled);
bool IsLogEnabled();
void SetLogSink(LogSink sink);
void WriteLog(std::string_view line);

template <class... Pieces>
void Log(const Pieces&... pieces) {
    if (!IsLogEnabled()) return;
    std::ostringstream line;
    (line << ... << pieces);
    WriteLog(line.str());
}

// A broken contract between the code, the scene and the assets, such as a child path that names nothing.
// The game prints it and carries on; the tests install a sink that fails.
void ReportFault(std::string_view description);
void SetFaultSink(LogSink sink);

}  // namespace tavolux
