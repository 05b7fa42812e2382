#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/node.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

// The game's look, in the words that builders use. A function with a `parent` adds a child to it.
namespace zerrow::theme {

inline constexpr Color kNight = Color::Hex(0x0b1430);
inline constexpr Color kNavy = Color::Hex(0x14265a);
inline constexpr Color kSteel = Color::Hex(0x5b84c9);
inline constexpr Color kIce = Color::Hex(0xcfe3ff);
inline constexpr Color kGoldLight = Color::Hex(0xfff0a0);
inline constexpr Color kGold = Color::Hex(0xffc933);
inline constexpr Color kSirenRed = Color::Hex(0xe8323c);
inline constexpr Color kGreen = Color::Hex(0x3fc44a);
inline constexpr Color kBonoCyan = Color::Hex(0x4fe0ff);

inline constexpr TextMaterial kOutline{0.09f, kNight, 0.07f};
inline constexpr TextMaterial kThinOutline{0.055f, kNight};
inline constexpr ColorGradient kGoldGradient{kGoldLight, Color::Hex(0xffb01f)};
inline constexpr ColorGradient kBonoGradient{Color::Hex(0xe2fbff), Color::Hex(0x35c4f5)};

inline constexpr TextStyle kWhiteText{Font::Display, kOutline};
inline constexpr TextStyle kGoldText{Font::Display, kOutline, kWhite, kGoldGradient};
inline constexpr TextStyle kBonoText{Font::Display, kOutline, kWhite, kBonoGradient};
inline constexpr TextStyle kDimText{Font::Display, kThinOutline, Color::Hex(0x7787ad)};
inline constexpr TextStyle kBoldText{Font::Bold, kThinOutline};
inline constexpr TextStyle kBodyText{Font::Body, {}, Color::Hex(0xe9f1ff)};
inline constexpr TextStyle kInkText{Font::Bold, {}, kNight};  // for paper and other light grounds

inline constexpr SpriteFilter kDimmed{.saturation = 0.25f, .brightness = 0.55f};
inline constexpr SpriteFilter kPressed{.brightness = 0.8f};
inline constexpr SpriteFilter kShining{.brightness = 1.15f, .whiten = 0.25f};

// Covers every screen from 3:4 to 9:21.
inline constexpr Vec2 kBackgroundSize{1440, 2520};
inline constexpr Vec2 kButtonSize{520, 140};

enum class Hue { Green, Blue, Red, Gold, Grey };

// A layer of the screen, with a canvas of that sorting order.
Node& Layer(Node& parent, std::string name, int sortingOrder = 0);
// An empty node as large as its parent.
Node& Stretched(Node& parent, std::string name);
// An empty node on a point of its parent's edge: {0, 0.5} is the middle of the top.
Node& Anchored(Node& parent, std::string name, Vec2 anchor, Vec2 position = {});

// A zero size means the native size. `art` is a path below assets/art.
Image& Picture(Node& parent, std::string name, Sprite sprite, Vec2 position = {}, Vec2 size = {});
Image& Picture(Node& parent, std::string name, std::string_view art, Vec2 position = {},
               Vec2 size = {});
// A centred picture of `kBackgroundSize`.
Image& Background(Node& parent, std::string_view art);
// A black sheet over the whole parent that swallows touches while it is enabled.
Image& Dimmer(Node& parent, std::string name, float alpha);
// A sheet of that colour and of `kBackgroundSize`, for a parent that is smaller than the screen.
Image& Shade(Node& parent, std::string name, Color color, Vec2 position = {});
// A soft pool of light, and a slowly turning sunburst.
Image& Glow(Node& parent, Vec2 position, Vec2 size, Color color = kGold);
Image& Rays(Node& parent, Vec2 position, float diameter, Color color = kGold.WithAlpha(0.5f));

// The brass-framed board of popups, which swallows touches; a dark well; a small display.
Node& Panel(Node& parent, std::string name, Vec2 size, Vec2 position = {});
Node& Inset(Node& parent, std::string name, Vec2 size, Vec2 position = {});
Node& Plate(Node& parent, std::string name, Vec2 size, Vec2 position = {});

// One line that shrinks to fit `box`.
Label& Text(Node& parent, std::string name, std::string text, Vec2 position, Vec2 box,
            float fontSize, const TextStyle& style = kWhiteText);
// Wrapped, and shrunk if it still does not fit.
Label& Paragraph(Node& parent, std::string name, std::string text, Vec2 position, Vec2 box,
                 float fontSize = 48, const TextStyle& style = kBodyText);
// Puts a dull "0" behind a counter, seen while the counter is blank. Returns the counter.
Label& WithUnlitZero(Label& counter);
// Gold lettering on the red ribbon.
Label& Title(Node& parent, std::string text, Vec2 position, float width = 820);

// Makes the node itself swell to `scale` and back, for ever.
void Breathe(Node& node, float seconds, float scale);

// Button faces with their lettering, at that native size.
Sprite ButtonSprite(Hue hue, Vec2 size, std::string text = {});
Sprite RoundButtonSprite(Hue hue, float diameter, Sprite icon = {});

// Buttons that sink when pressed and go dull when they are not interactable.
Button& PictureButton(Node& parent, std::string name, Sprite sprite, Vec2 position, Vec2 size = {});
Button& TextButton(Node& parent, std::string name, std::string text, Vec2 position, Vec2 size,
                   Hue hue);
Button& PrimaryButton(Node& parent, std::string name, std::string text, Vec2 position,
                      Vec2 size = kButtonSize);
Button& SecondaryButton(Node& parent, std::string name, std::string text, Vec2 position,
                        Vec2 size = kButtonSize);
// The red cross, named "Close", on the panel's top right corner.
Button& CloseButton(Node& panel);
// A touchable rectangle with no picture.
Button& TouchArea(Node& parent, std::string name, Vec2 position, Vec2 size);

}  // namespace zerrow::theme
