#pragma once

#include "core/game_config.h"
#include "core/scene_names.h"
#include "platform/runtime/resources.h"

namespace zerrow {

inline constexpr const char* kFirstScene = kSplashScene;

// Registers every scene and template with the running runtime, and fills the hooks.
void RegisterGame(Resources& resources, const GameConfig& config);

}  // namespace zerrow
