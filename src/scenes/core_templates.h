#pragma once

#include "core/game_config.h"
#include "platform/runtime/resources.h"

namespace zerrow {

// `GameManager` and the tracking services.
void RegisterCoreTemplates(Resources& resources, const GameConfig& config);

}  // namespace zerrow
