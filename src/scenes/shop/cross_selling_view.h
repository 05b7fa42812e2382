#pragma once

#include "platform/runtime/node.h"

namespace zerrow {

// The sibling game's button and popup, on layers of their own.
void BuildCrossSelling(Node& root);

}  // namespace zerrow
