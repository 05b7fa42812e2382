#pragma once

#include "platform/runtime/node.h"

namespace zerrow {

class HUDManager;
class MainScript;

// Builds the popups of the ladder and the double, both hidden, and binds their buttons.
void BuildGambles(Node& layer, HUDManager& hud, MainScript& main);

}  // namespace zerrow
