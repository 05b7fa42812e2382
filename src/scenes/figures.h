#pragma once

#include <string_view>
#include <vector>

#include "platform/ui/sprite.h"

namespace zerrow {

// The sprites that the figure catalogue searches, each under its catalogue name. Every call derives
// them anew, so compare figures from different calls by name.

// 170x170: each bottom game figure, and its shine form "<name>-blink".
std::vector<Sprite> BottomFigureSprites();
// 220x220: the figures of both top games.
std::vector<Sprite> TopFigureSprites();
// 240x84: the three figures of each ladder rung, lit ("<name>-on") and dimmed ("<name>-off").
std::vector<Sprite> LadderFigureSprites();

// Any one of the above, or another drawing in assets/art/figures such as "huella" (fingerprint).
// Throws for an unknown name, which is a programming error.
Sprite FigureSprite(std::string_view name);

}  // namespace zerrow
