#pragma once

#include "platform/runtime/resources.h"

namespace zerrow {

// The scene "Shop" and the purchaser. It also fills their hooks.
void RegisterShop(Resources& resources);

}  // namespace zerrow
