#pragma once

#include "platform/runtime/resources.h"

namespace zerrow {

// The mission controller and the MISSION and DAILY popups. It also fills their hooks.
void RegisterMissions(Resources& resources);

}  // namespace zerrow
