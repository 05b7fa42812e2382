/*
 * Blinks something by calling `show` with alternating values and waiting after each call;
 * `Flash(2, ...)` shows four states: unlit, lit, unlit, lit.
 */
#include "platform/animation/flash.h"

#include <utility>

namespace zerrow {

Routine FlashStates(int states, double seconds, bool startLit, std::function<void(bool lit)> show) {
  for (int state = 0; state < states; ++state) {
    show((state % 2 == 0) == startLit);
    co_await WaitSeconds(seconds);
  }
}

Routine Flash(int times, double seconds, std::function<void(bool lit)> show) {
  return FlashStates(2 * times, seconds, false, std::move(show));
}

}  // namespace zerrow
