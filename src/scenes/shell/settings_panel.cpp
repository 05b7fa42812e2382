#include "scenes/shell/shell_views.h"
#include "scenes/theme.h"
#include "shell/marquee_manager.h"

namespace zerrow {
namespace {

constexpr Vec2 kRowSize{800, 136};

Image& Knob(Node& rail, const char* art, std::string text, float x) {
  const Sprite knob = Sprite::Load(art).WithCaption({std::move(text), theme::kWhiteText, 38});
  return theme::Picture(rail, knob.name(), knob, {x, 0});
}

// The whole row takes the touch.
Button& ToggleRow(Node& board, std::string name, std::string text, std::string_view icon, float y,
                  MarqueeManager::Toggle& toggle) {
  Button& button = theme::TouchArea(board, std::move(name), {0, y}, kRowSize);
  Node& row = theme::Inset(button.node(), "Row", kRowSize);
  theme::Picture(row, "Icon", icon, {-326, 0}, {96, 96});
  theme::Text(row, "Text", std::move(text), {-56, 0}, {400, 80}, 52, theme::kBoldText).alignment =
      TextAlignment::Left;

  Node& track = theme::Picture(row, "Track", "shell/toggle_track", {266, 0}).node();
  Node& rail = track.AddChild("Rail", {-(toggle.onX + toggle.offX) / 2, 0});
  toggle.imgOff = &Knob(rail, "shell/toggle_off", "NO", toggle.onX);
  toggle.imgOff->color.a = 0;
  toggle.imgOn = &Knob(rail, "shell/toggle_on", "SÍ", toggle.onX);
  return button;
}

void Heading(Node& board, std::string text, float y) {
  theme::Text(board, "Heading", std::move(text), {-80, y}, {620, 60}, 46, theme::kGoldText)
      .alignment = TextAlignment::Left;
}

// Covers the notification toggles until it is touched.
void BuildInfo(Node& board, MarqueeManager& marquee) {
  const Sprite mark = theme::RoundButtonSprite(theme::Hue::Blue, 104)
                          .WithCaption({"?", theme::kWhiteText, 56, {0, 3}});
  theme::PictureButton(board, "Info", mark, {346, 192})
      .onClick.Bind(marquee, &MarqueeManager::ShowSettingsInfo, true);

  Button& card =
      theme::PictureButton(board, "InfoCard", Sprite::Load("shell/card"), {0, -32}, {820, 570});
  card.onClick.Bind(marquee, &MarqueeManager::ShowSettingsInfo, false);
  theme::Paragraph(card.node(), "Text",
                   "Elige qué avisos quieres recibir.\n\n"
                   "Generales: novedades del juego.\n"
                   "Ofertas: descuentos en la tienda.\n"
                   "Monedas gratis: tu bolsita está lista.\n\n"
                   "Toca aquí para volver.",
                   {}, {740, 480}, 46, theme::kInkText);
  marquee._settingsInfo = card.node().Get<Image>();
  marquee.ShowSettingsInfo(false);
}

}  // namespace

void BuildSettings(Node& layer, MarqueeManager& marquee) {
  Node& board = HangingPanel(layer, "SettingsPanel", "AJUSTES", {940, 1190}, 260,
                             MarqueeManager::kSettingsHiddenY);
  marquee._settingsPopup = board.parent();
  marquee._toggleSFX = AudioClip::Load("shell/toggle");
  theme::CloseButton(board).onClick.Bind(marquee, &MarqueeManager::HideSettings);

  Heading(board, "SONIDO", 452);
  ToggleRow(board, "Music", "Música y efectos", "shell/icon_music", 342, marquee._toggleMusica)
      .onClick.Bind(marquee, &MarqueeManager::ToggleMusic);

  Heading(board, "NOTIFICACIONES", 184);
  ToggleRow(board, "General", "Generales", "shell/icon_bell", 62, marquee._toggleGeneral)
      .onClick.Bind(marquee, &MarqueeManager::ToggleNotGenerales);
  ToggleRow(board, "Offers", "Ofertas", "shell/icon_offer", -88, marquee._toggleOfertas)
      .onClick.Bind(marquee, &MarqueeManager::ToggleNotOfertas);
  ToggleRow(board, "FreeCoins", "Monedas gratis", "shell/icon_bag", -238, marquee._toggleFreeCoins)
      .onClick.Bind(marquee, &MarqueeManager::ToggleNotFreeCoins);

  theme::Picture(board, "Badge", "common/police_badge", {-310, -430}, {160, 160});
  marquee._idText =
      &theme::Text(board, "PlayerId", "", {96, -430}, {600, 160}, 40, theme::kBodyText);
  marquee._idText->alignment = TextAlignment::Left;
  BuildInfo(board, marquee);
}

}  // namespace zerrow
