/*
 * Switches a row of lamp images as a whole, up to a count, or through timed blinking.
 */
#include "hud/lamps.h"

#include <algorithm>

#include "platform/animation/flash.h"
#include "platform/ui/image.h"

namespace zerrow {

void SetLamps(const Lamps& lamps, bool lit) {
  for (Image* lamp : lamps) lamp->SetEnabled(lit);
}

int LightFirst(const Lamps& lamps, int count) {
  const int size = static_cast<int>(lamps.size());
  for (int i = 0; i < size; ++i) lamps[i]->SetEnabled(i < count);
  // A count of 7 on five lamps returns 5; a negative count lights none and returns 0.
  return std::clamp(count, 0, size);
}

Routine Flicker(Lamps lamps, bool startLit, int states) {
  return FlashStates(states, kLampBlinkSeconds, startLit,
                     [lamps = std::move(lamps)](bool lit) { SetLamps(lamps, lit); });
}

}  // namespace zerrow
