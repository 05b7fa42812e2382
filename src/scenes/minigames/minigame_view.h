#pragma once

#include <string>
#include <string_view>

#include "minigames/roaming_minigame.h"
#include "minigames/shooting_minigame.h"

// The pieces that the minigames' scenes share.
namespace zerrow::theme {

// The title at the top of the screen and the instruction line under it, which starts transparent.
// Together they take all above y 710. Also gives the game its coin and bonos looks.
void MinigameHeading(Node& parent, Minigame& game, std::string title, std::string instructions);

// A number on a plate, behind an icon. It starts at "0".
Label& Counter(Node& parent, std::string name, std::string_view icon, Vec2 position, float width,
               const TextStyle& style);

// A glowing frame around a rectangle of that size, named "Highlight". It starts disabled.
Image& Highlight(Node& parent, Vec2 size, Vec2 position = {});

// The game's STOP button, named "Stop".
void StopButton(Node& parent, RoamingMinigame& game, Vec2 position);

// The hand with the revolver, reaching in from the bottom of the screen.
void ShootingHand(Node& parent, ShootingMinigame& game);

}  // namespace zerrow::theme
