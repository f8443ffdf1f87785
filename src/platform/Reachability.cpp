#include "platform/Reachability.h"

#include <utility>

namespace tavolux {

void Reachability::Override(bool up) {
    if (std::exchange(reachable, up) != up && onChange) onChange(up);
}

}  // namespace tavolux
