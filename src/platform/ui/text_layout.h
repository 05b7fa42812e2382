#pragma once

#include <string>
#include <vector>

#include "platform/ui/text_style.h"

namespace zerrow {

// Measures of a font, as shares of the font size.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;

  virtual float Advance(Font font, char32_t letter) = 0;
  virtual float Kerning(Font font, char32_t left, char32_t right) = 0;
  virtual float CapHeight(Font font) = 0;
};

// All that decides where the letters of a text go.
struct TextBox {
  std::string text;  // UTF-8; "\n" breaks a line
  Font font = Font::Display;
  float fontSize = 48;
  Rect rect = {};
  TextAlignment alignment = TextAlignment::Center;
  bool wrap = false;
  bool shrinkToFit = true;
  float lineSpacing = 1.15f;

  friend bool operator==(const TextBox&, const TextBox&) = default;
};

struct TextLayout {
  struct Letter {
    char32_t code;
    Vec2 pen;  // on the baseline
  };

  float fontSize = 0;  // after shrinking
  std::vector<Letter> letters;
};

TextLayout LayOutText(const TextBox& box, FontMetrics& metrics);

}  // namespace zerrow
