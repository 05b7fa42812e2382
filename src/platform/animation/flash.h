#pragma once

#include <functional>

#include "platform/runtime/routine.h"

namespace zerrow {

// Shows `states` states, lit and unlit in turn, each for `seconds`. The last one stays.
Routine FlashStates(int states, double seconds, bool startLit, std::function<void(bool lit)> show);

// Off and on again, so many times.
Routine Flash(int times, double seconds, std::function<void(bool lit)> show);

}  // namespace zerrow
