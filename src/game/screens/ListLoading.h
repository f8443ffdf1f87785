#pragma once

#include "engine/Owner.h"

namespace tavolux {

// The spinner that covers an open panel's list until the server has sent it.
void ShowListLoading(Owner& owner, const Node& panel);
void HideListLoading(const Node& panel);

}  // namespace tavolux
