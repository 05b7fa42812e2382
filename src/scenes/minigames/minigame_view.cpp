/*
 * Makes the parts that several minigames share and stores pointers to them, or the sprites and
 * text styles, in the game passed in. The game must therefore be the scene's own component and not
 * a copy of it.
 */
#include "scenes/minigames/minigame_view.h"

#include "scenes/theme.h"

namespace zerrow::theme {

void MinigameHeading(Node& parent, Minigame& game, std::string title, std::string instructions) {
  Title(parent, std::move(title), {0, 870}, 940);
  game._instructions =
      &Text(parent, "Instructions", std::move(instructions), {0, 755}, {1000, 80}, 56);
  game._instructions->color.a = 0;
  game._tmpMonedasOn = {Font::Display, kOutline, kGoldGradient};
  game._tmpBonosOn = {Font::Display, kOutline, kBonoGradient};
  game.coinIcon = Sprite::Load("common/coin");
  game.bonoIcon = Sprite::Load("common/bono");
}

Label& Counter(Node& parent, std::string name, std::string_view icon, Vec2 position, float width,
               const TextStyle& style) {
  Node& plate = Plate(parent, std::move(name), {width, 108}, position);
  // For a width of 340 the icon spans -150 to -78 and the number's box -72 to 144, so they never
  // overlap, whatever the width.
  Picture(plate, "Icon", icon, {56 - width / 2, 0}, {72, 72}).preserveAspect = true;
  return WithUnlitZero(Text(plate, "Value", "0", {36, 0}, {width - 124, 70}, 58, style));
}

Image& Highlight(Node& parent, Vec2 size, Vec2 position) {
  constexpr Vec2 kGlowMargin{36, 36};
  Image& frame = Picture(parent, "Highlight", "minigames/highlight", position, size + kGlowMargin);
  frame.SetEnabled(false);
  return frame;
}

void StopButton(Node& parent, RoamingMinigame& game, Vec2 position) {
  game._playBtn = &TextButton(parent, "Stop", "STOP", position, {460, 190}, Hue::Red);
  // The button cannot be pressed until the game enables it.
  game._playBtn->interactable = false;
  game._playBtn->onClick.Bind(game, &RoamingMinigame::SelectItem);
}

void ShootingHand(Node& parent, ShootingMinigame& game) {
  const Sprite hand = Sprite::Load("minigames/hand");
  const Vec2 size = hand.nativeSize();
  const Sprite flash = Sprite::Load("minigames/muzzle_flash");
  game.idleHand.fill(hand);
  // The flash is centred 20 above the hand's top edge and drawn first, so the brightened hand
  // covers its lower part.
  game.shootingHand.fill(Sprite::Blank(size)
                             .WithOverlay(flash, {0, size.y / 2 + 20})
                             .WithOverlay(hand.Filtered({.brightness = 1.2f})));
  // The kick draws the hand 70 lower and 8 percent larger, on a canvas of the same size as the
  // others.
  game.recoilHand.fill(Sprite::Blank(size).WithOverlay(hand, {0, -70}, size * 1.08f));
  game.handLean = {11, 0, -11};
  game.hand = &Picture(parent.AddChild("Arm", {0, -910}), "Hand", hand);
}

}  // namespace zerrow::theme
