/*
 * Holds text and its style, and lays the text out only when needed. Draw compares everything the
 * layout depends on with the last box, so fields may be set directly without a call to refresh.
 */
#include "platform/ui/label.h"

#include "platform/ui/drawing.h"

namespace zerrow {

void Label::SetText(std::string text) {
  if (text.size() > kLongestText) {
    size_t end = kLongestText;
    while (end > 0 && (text[end] & 0xc0) == 0x80) --end;  // a letter's later bytes go with it
    text.resize(end);
    text += "…";
  }
  _text = std::move(text);
}

void Label::SetStyle(const TextStyle& style) {
  font = style.font;
  material = style.material;
  color = style.color;
  gradient = style.gradient;
}

void Label::Draw(const DrawContext& context) const {
  if (_text.empty()) return;
  const Rect outer = node().rect();
  const Rect inner{outer.min + Vec2{margin.left, margin.bottom},
                   outer.max - Vec2{margin.right, margin.top}};
  TextBox box{_text, font, fontSize, inner, alignment, wrap, shrinkToFit, lineSpacing};
  // Colour, gradient and material are not in the box, so a fade reuses the layout.
  if (box != _laidOutBox) {
    _layout = LayOutText(box, context.painter);
    _laidOutBox = std::move(box);
  }
  DrawText(context, _layout, style());
}

}  // namespace zerrow
