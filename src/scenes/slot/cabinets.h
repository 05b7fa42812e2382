#pragma once

#include "platform/ui/sprite.h"
#include "scenes/slot/main_layers.h"

// The slot machine's furniture, which nothing in the game drives.
namespace zerrow {

// The strip of the screen, between the topper and the console, through which the cabinets slide.
inline constexpr Vec2 kStageCentre{0, 87.5f};
inline constexpr Vec2 kStageSize{1440, 1365};

inline constexpr Vec2 kBottomReelsCentre{0, 35};
inline constexpr Vec2 kTopReelsCentre{0, 25};
// Where a top cabinet's plate holds the bullets counter.
inline constexpr Vec2 kBulletsPlate{360, -410};

// The three cabinets against their walls, with their signs and running lights.
void BuildCabinets(const MainLayers& layers);
// What frames the stage: the lit topper that tall screens show, and the console's desk.
void BuildSurround(Node& parent);

// A top game's badge and name, for its sign and its banner.
Sprite TopGameTitle(bool left);

}  // namespace zerrow
