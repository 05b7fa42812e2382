#pragma once

#include "platform/runtime/node.h"

namespace zerrow {

class BigWinManager;

// Builds the overlay on a canvas of its own, switched off.
BigWinManager& BuildBigWin(Node& sceneRoot);

}  // namespace zerrow
