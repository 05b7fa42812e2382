#pragma once

#include <string_view>

#include "scenes/theme.h"

// Pictures and ornaments that the slot scene's builders share.
namespace zerrow::hud_art {

enum class Glass { Green, Red, Cyan, Gold, Unlit };

// One of the HUD's green drawings in another colour.
Sprite InGlass(std::string_view art, Glass glass);

Sprite BlueSiren();

// A red siren on the left and a blue one on the right of `centre`, flashing in turn.
void Sirens(Node& parent, Vec2 centre, float distance, float scale);

}  // namespace zerrow::hud_art
