#pragma once

#include <QImage>

#include "engine/Node.h"

namespace tavolux {

// Counts the pips on the face that a plain `Die` shows in a screenshot.
int CountPips(const QImage& screen, const Node& die);

}  // namespace tavolux
