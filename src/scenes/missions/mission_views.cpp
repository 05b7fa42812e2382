/*
 * Makes the pieces that the mission and daily popups have in common: the popup board, the cards in
 * three looks, lettering turned into a sprite, and the seal. The cards come from one blue picture
 * whose colours are swapped, so a new look needs only four more shades. None of the functions
 * keeps state between calls.
 */
#include "scenes/missions/mission_views.h"

#include "shell/popup_go.h"

namespace zerrow {

Node& RewardBoard(Node& root, PopupManager::PopupType type, Vec2 size) {
  constexpr float kBelowTopBarY = -128;
  auto& popup = root.Add<PopupGO>();
  popup.popupType = type;
  popup.bringMarqueeToFront = true;
  return theme::Panel(root, "Board", size, {0, kBelowTopBarY});
}

Sprite CardSprite(CardLook look, Vec2 size) {
  Sprite blue = Sprite::Load("missions/card").Sized(size);
  const auto shades = [&](const char* top, const char* bottom, const char* line, const char* lip) {
    return blue.Recolored(
        {{"#3f78dc", top}, {"#1f4aa8", bottom}, {"#8fb6f5", line}, {"#14265a", lip}});
  };
  switch (look) {
    case CardLook::Ready:
      return shades("#ffd95a", "#e08a12", "#fff6bd", "#7a4a08");
    case CardLook::Collected:
      return shades("#2a3c6c", "#1b2950", "#44588e", "#111b3a");
    case CardLook::Waiting:
      break;
  }
  return blue;
}

Sprite Lettering(std::string text, Vec2 size, float fontSize, const TextStyle& style) {
  return Sprite::Blank(size).WithCaption({std::move(text), style, fontSize, {}, size});
}

void BuildSeal(Node& parent, Vec2 position, float diameter) {
  constexpr TextStyle kGreenText{Font::Display, theme::kOutline, Color::Hex(0xb6ff96)};
  Image& seal = theme::Picture(parent, "Badge", "missions/seal", position, {diameter, diameter});
  seal.fillMethod = Image::FillMethod::Clockwise;
  seal.fillAmount = 0;
  // All measures follow the diameter: at 108 the caption is about 151 by 35, with a font of about
  // 26, and sits about 41 below the seal's centre.
  Image& caption = theme::Picture(
      seal.node(), "Caption",
      Lettering("COBRADO", {diameter * 1.4f, diameter * 0.32f}, diameter * 0.24f, kGreenText),
      {0, -diameter * 0.38f});
  caption.node().rotation = 6;
  caption.SetEnabled(false);
}

}  // namespace zerrow
