#pragma once

#include "platform/runtime/resources.h"

namespace zerrow {

// The scenes "Splash" and "Home", the shell's services and the popups that need no other area.
void RegisterShell(Resources& resources);

}  // namespace zerrow
