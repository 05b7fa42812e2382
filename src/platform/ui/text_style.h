#pragma once

#include <optional>

#include "platform/runtime/math.h"

namespace zerrow {

enum class Font {
  Display,  // heavy capitals and numbers
  Bold,     // rounded, for short lines
  Body,     // rounded, for paragraphs
};

// How letters are dressed. Lengths are shares of the font size.
struct TextMaterial {
  float outlineWidth = 0;
  Color outlineColor = kBlack;
  float shadowDrop = 0;
  Color shadowColor{0, 0, 0, 0.45f};
};

// From the top of the capitals down to the baseline; multiplied by the text's colour.
struct ColorGradient {
  Color top;
  Color bottom;
};

struct TextStyle {
  Font font = Font::Display;
  TextMaterial material = {};
  Color color = kWhite;
  std::optional<ColorGradient> gradient = {};
};

// The first three are centred between top and bottom.
enum class TextAlignment { Center, Left, Right, Top, TopLeft };

}  // namespace zerrow
