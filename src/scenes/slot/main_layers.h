#pragma once

#include "platform/runtime/node.h"

namespace zerrow {

// The parents that the slot scene offers its elements, back to front. Each has its origin at the
// centre of the screen while its game is in view.
struct MainLayers {
  // These slide with the cabinets.
  Node& bottomGame;
  Node& topLeftGame;
  Node& topRightGame;
  Node& advisor;  // offset and squeezed, see `kAdvisorSqueeze`

  // These stay put.
  Node& controls;
  Node& paytable;
  Node& features;  // gambles and the roulette, whose shadows leave the console lit
  Node& console;
  Node& banners;
};

// The advisor's bottom and top spots are further apart than the cabinets. This vertical scale of
// its layer brings both to the same height on screen; the toaster takes the inverse.
inline constexpr float kAdvisorSqueeze = 1365.f / 1959.f;

}  // namespace zerrow
