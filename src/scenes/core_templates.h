#pragma once

#include "core/game_config.h"
#include "platform/runtime/resources.h"

namespace zerrow {

// The hub and the tracking services.
void RegisterCoreTemplates(Resources& resources, const GameConfig& config);

}  // namespace zerrow
