#pragma once

#include <string_view>

#include "Probes.h"

namespace tavolux {

// Probes of a real window on the X display named by DISPLAY, which answer the share of a core that the
// process used, the frames that it drew each second and its resident memory. Each needs a `QGuiApplication`
// made after `PrepareWindowed`, and the renderer chosen after it. Null if there is no such probe.
const Probe* FindWindowProbe(std::string_view name);

// As the game sets Qt up for its window.
void PrepareWindowed();

}  // namespace tavolux
