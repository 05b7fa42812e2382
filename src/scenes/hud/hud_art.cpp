/*
 * Supplies art shared by the HUD overlays: lamp glass in several colours and a pair of flashing
 * sirens. The colour variants are made from one drawing by swapping exact colours, so a change to
 * the source art's palette must be repeated in the tables here.
 */
#include "scenes/hud/hud_art.h"

#include "platform/animation/animator.h"

namespace zerrow::hud_art {

Sprite InGlass(std::string_view art, Glass glass) {
  Sprite green = Sprite::Load(art);
  const auto shades = [&](const char* light, const char* mid, const char* deep, const char* dark) {
    return green.Recolored(
        {{"#9df57f", light}, {"#3fc44a", mid}, {"#239636", deep}, {"#17752a", dark}});
  };
  switch (glass) {
    case Glass::Red:
      return shades("#ff8a7a", "#e8323c", "#b81c28", "#8f1220");
    case Glass::Cyan:
      return shades("#9ff0ff", "#27b4f0", "#1a86d4", "#155fb4");
    case Glass::Gold:
      return shades("#fffbe0", "#ffd23f", "#f0a818", "#c9820f");
    case Glass::Unlit:
      return shades("#1b2c5e", "#16244f", "#101b3f", "#0d1738");
    // The art is drawn in green, so this case needs no swap and returns it as loaded.
    case Glass::Green:
      break;
  }
  return green;
}

Sprite BlueSiren() {
  return Sprite::Load("common/siren")
      .Recolored({{"#ffb08a", "#b8f4ff"},
                  {"#f0303a", "#2f8cff"},
                  {"#8f1220", "#173a9c"},
                  {"#ff4a4a", "#3aa0ff"}});
}

void Sirens(Node& parent, Vec2 centre, float distance, float scale) {
  Node& pair = parent.AddChild("Sirens", centre);
  pair.SetScale(scale);
  AnimatorState& flashing = pair.Add<Animator>().Idle(0.8f);
  for (const bool isRed : {true, false}) {
    // The pair is scaled as a whole, so dividing first keeps `distance` in the parent's units: 215
    // at scale 0.9 becomes about 239, which is shown as 215.
    const Vec2 place{(isRed ? -distance : distance) / scale, 0};
    Image& glow = theme::Glow(pair, place, {460, 460}, Color::Hex(isRed ? 0xff3a44 : 0x3aa0ff));
    // The red glow fades out while the blue one fades in, both in one animator state, so they
    // cannot drift apart.
    flashing.Swing(glow.color.a, isRed ? 1 : 0, isRed ? 0 : 1);
    theme::Picture(pair, "Siren", isRed ? Sprite::Load("common/siren") : BlueSiren(), place);
  }
}

}  // namespace zerrow::hud_art
