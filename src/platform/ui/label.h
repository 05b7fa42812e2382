#pragma once

#include <string>

#include "platform/ui/graphic.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/text_style.h"

namespace zerrow {

// Plain UTF-8 text in the node's rectangle. No markup is read, so any text is safe to show, and
// what does not fit ends in an ellipsis.
class Label final : public Graphic {
 public:
  // A longer text is cut to this many bytes and an ellipsis, since laying it out and drawing it
  // cost more the longer it is, and a server may send a text of any length.
  static constexpr size_t kLongestText = 1000;

  Font font = Font::Display;
  TextMaterial material;
  std::optional<ColorGradient> gradient;
  float fontSize = 48;
  TextAlignment alignment = TextAlignment::Center;
  Margins margin;  // negative ones widen the rectangle
  bool wrap = false;
  bool shrinkToFit = true;
  float lineSpacing = 1.15f;

  const std::string& text() const { return _text; }
  void SetText(std::string text);

  TextStyle style() const { return {font, material, color, gradient}; }
  void SetStyle(const TextStyle& style);

  void Draw(const DrawContext& context) const override;

 private:
  std::string _text;
  mutable TextBox _laidOutBox;
  mutable TextLayout _layout;
};

}  // namespace zerrow
