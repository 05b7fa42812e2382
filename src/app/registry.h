#pragma once

#include "core/game_config.h"
#include "platform/runtime/resources.h"

namespace zerrow {

inline constexpr char kFirstScene[] = "Splash";

// Registers every scene and template with the running runtime, and fills the hooks.
void RegisterGame(Resources& resources, const GameConfig& config);

}  // namespace zerrow
