#pragma once

#include <vector>

#include "platform/runtime/routine.h"

namespace zerrow {

class Image;

// The cells of a meter or the icons of a roulette. A lamp is lit while its image is enabled.
using Lamps = std::vector<Image*>;

inline constexpr double kLampBlinkSeconds = 0.07;

void SetLamps(const Lamps& lamps, bool lit);

// Lights the first `count` lamps and darkens the rest. Returns how many are lit, which is fewer
// than `count` when the row is too short.
int LightFirst(const Lamps& lamps, int count);

// Takes the lamps through `states` alternating states, each held for `kLampBlinkSeconds`.
Routine Flicker(Lamps lamps, bool startLit, int states);

}  // namespace zerrow
