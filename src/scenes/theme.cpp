/*
 * Offers the shared building blocks of the scenes: layers, pictures, panels, lettering and buttons
 * in one style. Most helpers add a child node, put a component on it and return a reference, so
 * callers can adjust the result or hang more below it. Nearly everything visible goes through
 * Picture and Text, and the button helpers first compose a sprite and then pass it to
 * PictureButton. Animated pieces carry their own Animator and need no further calls.
 */
#include "scenes/theme.h"

#include "platform/animation/animator.h"

namespace zerrow::theme {
namespace {

// The button drawings are green; the other hues swap its three shades.
Sprite InHue(const Sprite& green, Hue hue) {
  const auto shades = [&](const char* light, const char* mid, const char* dark) {
    return green.Recolored({{"#8ff06a", light}, {"#3fc44a", mid}, {"#17752a", dark}});
  };
  switch (hue) {
    case Hue::Blue:
      return shades("#7cc4ff", "#2f7be6", "#17408f");
    case Hue::Red:
      return shades("#ff8a7a", "#e8323c", "#8f1220");
    case Hue::Gold:
      return shades("#fff0a0", "#ffbf26", "#a8680a");
    case Hue::Grey:
      return shades("#aab4c8", "#737f99", "#414a61");
    case Hue::Green:
      break;
  }
  return green;
}

Image& Sheet(Node& parent, std::string name, Color color) {
  auto& sheet = Stretched(parent, std::move(name)).Add<Image>(Sprite::Solid());
  sheet.color = color;
  return sheet;
}

}  // namespace

Node& Layer(Node& parent, std::string name, int sortingOrder) {
  Node& layer = Stretched(parent, std::move(name));
  layer.Add<Canvas>(sortingOrder);
  return layer;
}

Node& Stretched(Node& parent, std::string name) {
  Node& node = parent.AddChild(std::move(name));
  node.stretch = {1, 1};
  return node;
}

// The anchor is a fraction of the parent's size, counted from its centre, so {0.5, 0.5} is the top
// right corner. `position` is the offset from there.
Node& Anchored(Node& parent, std::string name, Vec2 anchor, Vec2 position) {
  Node& node = parent.AddChild(std::move(name), position);
  node.anchor = anchor;
  return node;
}

Image& Picture(Node& parent, std::string name, Sprite sprite, Vec2 position, Vec2 size) {
  // A zero size stands for the sprite's own size. It has to be read here, before the sprite is
  // moved into the image.
  if (size == Vec2{}) size = sprite.nativeSize();
  return parent.AddChild(std::move(name), position, size).Add<Image>(std::move(sprite));
}

Image& Picture(Node& parent, std::string name, std::string_view art, Vec2 position, Vec2 size) {
  return Picture(parent, std::move(name), Sprite::Load(art), position, size);
}

Image& Background(Node& parent, std::string_view art) {
  return Picture(parent, "Background", art, {}, kBackgroundSize);
}

// Covers the whole parent and keeps touches from what lies behind it, even with an alpha of 0.
Image& Dimmer(Node& parent, std::string name, float alpha) {
  Image& dimmer = Sheet(parent, std::move(name), kBlack.WithAlpha(alpha));
  dimmer.blocksTouch = true;
  return dimmer;
}

// Unlike Dimmer, this has a fixed size and can be placed off centre, and it leaves touch blocking
// as it is.
Image& Shade(Node& parent, std::string name, Color color, Vec2 position) {
  Image& shade = Picture(parent, std::move(name), Sprite::Solid(), position, kBackgroundSize);
  shade.color = color;
  return shade;
}

Image& Glow(Node& parent, Vec2 position, Vec2 size, Color color) {
  Image& glow = Picture(parent, "Glow", "common/glow", position, size);
  glow.color = color;
  return glow;
}

Image& Rays(Node& parent, Vec2 position, float diameter, Color color) {
  constexpr float kSecondsPerTurn = 24;
  Image& rays = Picture(parent, "Rays", "common/rays", position, {diameter, diameter});
  rays.color = color;
  rays.node()
      .Add<Animator>()
      .Idle(kSecondsPerTurn)
      .Animate(rays.node().rotation, 0, -360, {.ease = Ease::Linear});
  return rays;
}

Node& Panel(Node& parent, std::string name, Vec2 size, Vec2 position) {
  Image& panel = Picture(parent, std::move(name), "common/panel", position, size);
  // Keeps touches on the panel from reaching controls behind it. Inset and Plate do not set this.
  panel.blocksTouch = true;
  return panel.node();
}

Node& Inset(Node& parent, std::string name, Vec2 size, Vec2 position) {
  return Picture(parent, std::move(name), "common/inset", position, size).node();
}

Node& Plate(Node& parent, std::string name, Vec2 size, Vec2 position) {
  return Picture(parent, std::move(name), "common/plate", position, size).node();
}

Label& Text(Node& parent, std::string name, std::string text, Vec2 position, Vec2 box,
            float fontSize, const TextStyle& style) {
  auto& label = parent.AddChild(std::move(name), position, box).Add<Label>();
  label.SetText(std::move(text));
  label.SetStyle(style);
  label.fontSize = fontSize;
  return label;
}

Label& Paragraph(Node& parent, std::string name, std::string text, Vec2 position, Vec2 box,
                 float fontSize, const TextStyle& style) {
  Label& label = Text(parent, std::move(name), std::move(text), position, box, fontSize, style);
  label.wrap = true;
  return label;
}

// Puts a dim "0" beside the counter in the tree, at the same place, and shows it while the
// counter's text is empty. Position, size and font size are copied once, so set them on the
// counter before this call. The counter needs a parent, and must live as long as the zero, whose
// animator keeps a reference to it.
Label& WithUnlitZero(Label& counter) {
  const Node& place = counter.node();
  Label& zero = Text(*place.parent(), "UnlitZero", "0", place.localPosition, place.size,
                     counter.fontSize, kDimText);
  zero.color.a = 0.55f;
  zero.SetEnabled(false);
  // The animator is used only to check the counter's text again and again, so the time it passes
  // is ignored. It switches the label and not the node that carries the animator.
  zero.node().Add<Animator>().Idle(1).Track(
      [&zero, &counter](float) { zero.SetEnabled(counter.text().empty()); });
  return counter;
}

Label& Title(Node& parent, std::string text, Vec2 position, float width) {
  Node& ribbon = Picture(parent, "Ribbon", "common/ribbon", position, {width, 150}).node();
  // Leaves 110 free at each end of the ribbon, so `width` must be well above 220: a width of 900
  // leaves 680 for the text. The label is a child of the ribbon, so moving the label does not move
  // the ribbon.
  return Text(ribbon, "Title", std::move(text), {0, 12}, {width - 220, 90}, 64, kGoldText);
}

// The swing writes the node's whole scale, starting from 1, so a scale set on the node beforehand
// is lost. Put such a scale on a parent instead.
void Breathe(Node& node, float seconds, float scale) {
  node.Add<Animator>().Idle(seconds).Swing(node.localScale, {1, 1}, {scale, scale});
}

Sprite ButtonSprite(Hue hue, Vec2 size, std::string text) {
  Sprite face = InHue(Sprite::Load("common/button"), hue).Sized(size);
  if (text.empty()) return face;
  // The lettering sits on the face, above the button's lip.
  return face.WithCaption({std::move(text),
                           kWhiteText,
                           std::min(size.y * 0.4f, 72.f),
                           {0, size.y * 0.05f},
                           {size.x - size.y * 0.5f, size.y * 0.7f}});
}

Sprite RoundButtonSprite(Hue hue, float diameter, Sprite icon) {
  Sprite face = InHue(Sprite::Load("common/round_button"), hue).Sized({diameter, diameter});
  if (!icon) return face;
  const Vec2 native = icon.nativeSize();
  // Scales the icon by its longer side, to 54% of the diameter, and so keeps its proportions. On a
  // button of 116, an icon of 100 by 50 becomes about 63 by 31.
  return face.WithOverlay(icon, {0, diameter * 0.02f},
                          native * (diameter * 0.54f / std::max(native.x, native.y)));
}

Button& PictureButton(Node& parent, std::string name, Sprite sprite, Vec2 position, Vec2 size) {
  auto& button =
      Picture(parent, std::move(name), std::move(sprite), position, size).node().Add<Button>();
  button.pressedScale = 0.94f;
  button.disabledTint = {0.55f, 0.57f, 0.64f, 1};
  return button;
}

Button& TextButton(Node& parent, std::string name, std::string text, Vec2 position, Vec2 size,
                   Hue hue) {
  // No size is passed on, because the sprite has already been made at the wanted size.
  return PictureButton(parent, std::move(name), ButtonSprite(hue, size, std::move(text)), position);
}

Button& PrimaryButton(Node& parent, std::string name, std::string text, Vec2 position, Vec2 size) {
  return TextButton(parent, std::move(name), std::move(text), position, size, Hue::Green);
}

Button& SecondaryButton(Node& parent, std::string name, std::string text, Vec2 position,
                        Vec2 size) {
  return TextButton(parent, std::move(name), std::move(text), position, size, Hue::Blue);
}

Button& CloseButton(Node& panel) {
  Button& close = PictureButton(panel, "Close",
                                RoundButtonSprite(Hue::Red, 116, Sprite::Load("common/icon_close")),
                                {-22, -22});
  // Turns the position into an offset from the panel's top right corner. With a radius of 58 and a
  // centre 22 inside, the button sticks out by 36 on both sides.
  close.node().anchor = {0.5f, 0.5f};
  return close;
}

// Has a button but no image, so it draws nothing itself and can lie over other art.
Button& TouchArea(Node& parent, std::string name, Vec2 position, Vec2 size) {
  return parent.AddChild(std::move(name), position, size).Add<Button>();
}

}  // namespace zerrow::theme
