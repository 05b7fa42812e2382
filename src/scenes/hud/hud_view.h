#pragma once

#include "scenes/slot/main_layers.h"

namespace zerrow {

class MainScript;

// Builds the HUD with its gambles and the big win, and binds its controls to the slot driver, whose
// reels must exist already.
void BuildHud(const MainLayers& layers, MainScript& main);

}  // namespace zerrow
