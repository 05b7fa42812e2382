/*
 * Builds the settings panel: a sound switch, three notification switches, a card that explains
 * them and a label for the player's id. Each switch is a Row of data that ToggleRow turns into
 * nodes, and a touch on it calls the row's `flip` method on MarqueeManager. No state is kept here;
 * the nodes, knobs and label are stored in the manager.
 */
#include <tuple>

#include "scenes/shell/shell_views.h"
#include "scenes/theme.h"
#include "shell/marquee_manager.h"

namespace zerrow {
namespace {

// `stops` holds the knob's on and off places, in that order. The notification rows share the
// default, and the music row brings its own.
struct Row {
  const char* name;
  const char* text;
  const char* icon;
  void (MarqueeManager::*flip)();
  MarqueeManager::KnobStops stops = MarqueeManager::kNotificationStops;
};

constexpr Row kMusic{"Music", "Música y efectos", "shell/icon_music", &MarqueeManager::ToggleMusic,
                     MarqueeManager::kMusicStops};
constexpr Row kGeneral{"General", "Generales", "shell/icon_bell",
                       &MarqueeManager::ToggleNotGenerales};
constexpr Row kOffers{"Offers", "Ofertas", "shell/icon_offer", &MarqueeManager::ToggleNotOfertas};
constexpr Row kFreeCoins{"FreeCoins", "Monedas gratis", "shell/icon_bag",
                         &MarqueeManager::ToggleNotFreeCoins};
constexpr Vec2 kRowSize{800, 136};

Image& Knob(Node& rail, const char* art, std::string text, float x) {
  const Sprite knob = Sprite::Load(art).WithCaption({std::move(text), theme::kWhiteText, 38});
  return theme::Picture(rail, knob.name(), knob, {x, 0});
}

// The whole row takes the touch. Returns it, with its on and off knobs.
std::tuple<Node*, Image*, Image*> ToggleRow(Node& board, MarqueeManager& marquee, const Row& design,
                                            float y) {
  Button& button = theme::TouchArea(board, design.name, {0, y}, kRowSize);
  button.onClick.Bind(marquee, design.flip);
  Node& row = theme::Inset(button.node(), "Row", kRowSize);
  theme::Picture(row, "Icon", design.icon, {-326, 0}, {96, 96});
  theme::Text(row, "Text", design.text, {-56, 0}, {400, 80}, 52, theme::kBoldText).alignment =
      TextAlignment::Left;

  Node& track = theme::Picture(row, "Track", "shell/toggle_track", {266, 0}).node();
  const auto [onX, offX] = design.stops;
  // Shifts the rail so that the middle of the two stops falls on the track's centre, wherever the
  // stops lie. Stops of 80 and 20, for instance, would put the rail at -50 and the knob's places
  // at 30 and -30.
  Node& rail = track.AddChild("Rail", {-(onX + offX) / 2, 0});
  // Both knobs start at the on stop with the off one transparent, so a fresh row reads as on until
  // the manager changes it.
  Image& offKnob = Knob(rail, "shell/toggle_off", "NO", onX);
  offKnob.color.a = 0;
  return {&button.node(), &Knob(rail, "shell/toggle_on", "SÍ", onX), &offKnob};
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

  // Centred at y = -32 and 570 high, the card spans -317 to 253. That hides the three rows, which
  // run from 130 down to -306, and the round button too, but stops short of the music row, whose
  // lower edge is at 274.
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
  // Puts the card away by the same call that a touch on it makes. _settingsInfo is stored first,
  // so that it is set by then.
  marquee.ShowSettingsInfo(false);
}

}  // namespace

void BuildSettings(Node& layer, MarqueeManager& marquee) {
  Node& board = HangingPanel(layer, "SettingsPanel", "AJUSTES", {940, 1176}, 284,
                             MarqueeManager::kSettingsHiddenY);
  marquee._settingsPopup = board.parent();
  marquee._toggleSFX = AudioClip::Load("shell/toggle");
  theme::CloseButton(board).onClick.Bind(marquee, &MarqueeManager::HideSettings);

  Heading(board, "SONIDO", 452);
  // Each tie must keep ToggleRow's order of node, on knob, off knob. Both knobs come as Image*, so
  // swapping them would still compile.
  std::tie(marquee._toggleMusica, marquee._toggleMusicaImgOn, marquee._toggleMusicaImgOff) =
      ToggleRow(board, marquee, kMusic, 342);

  Heading(board, "NOTIFICACIONES", 184);
  std::tie(marquee._toggleGeneral, marquee._toggleGeneralImgOn, marquee._toggleGeneralImgOff) =
      ToggleRow(board, marquee, kGeneral, 62);
  std::tie(marquee._toggleOfertas, marquee._toggleOfertasImgOn, marquee._toggleOfertasImgOff) =
      ToggleRow(board, marquee, kOffers, -88);
  std::tie(marquee._toggleFreeCoins, marquee._toggleFreeCoinsImgOn,
           marquee._toggleFreeCoinsImgOff) = ToggleRow(board, marquee, kFreeCoins, -238);

  theme::Picture(board, "Badge", "common/police_badge", {-310, -430}, {160, 160});
  marquee._idText =
      &theme::Text(board, "PlayerId", "", {96, -430}, {600, 160}, 40, theme::kBodyText);
  marquee._idText->alignment = TextAlignment::Left;
  BuildInfo(board, marquee);
}

}  // namespace zerrow
