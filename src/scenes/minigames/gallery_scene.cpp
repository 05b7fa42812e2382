/*
 * Builds a shooting gallery: columns of cards that hang behind a mask, with one touch area per
 * column, three counters and the player's hand. The cards are not made here; the manager gets a
 * template that can build them and an empty node per column to hold them. Layers are added from
 * back to front, so the shade, canopy and bench cover the ends of the lanes, and the hand comes
 * after all of them.
 */
#include "minigames/galeria_de_tiro_manager.h"
#include "scenes/minigames/minigame_scenes.h"
#include "scenes/minigames/minigame_view.h"
#include "scenes/theme.h"

namespace zerrow {
namespace {

constexpr float kLaneWidth = 340;
constexpr Color kBulletColor = Color::Hex(0xff9a5c);

// A card waits in the shade until it is the one that its column's next shot hits.
void BuildCard(Node& card) {
  const Sprite face = Sprite::Load("minigames/gallery/card");
  card.Add<Image>(face).SetNativeSize();
  card.Add<SingleItem>();
  theme::Highlight(card, {284, 402}, {-2, 3});
  // The value comes before the hole and the shade, so both are drawn over it.
  theme::Text(card, "Value", "", {-2, -66}, {206, 170}, 104).lineSpacing = 1;
  theme::Picture(card, "Hole", "minigames/gallery/hole").SetEnabled(false);
  // With its brightness at 0 the face turns into a black silhouette, which darkens the card at 55
  // percent without spilling past its outline.
  theme::Picture(card, "Shade", face.Filtered({.brightness = 0})).color.a = 0.55f;
}

// The columns hang between the canopy and the bench, and start out of sight above.
void BuildLanes(Node& layer, GaleriaDeTiroManager& game) {
  Node& lanes = layer.AddChild("Lanes", {0, 90}, {1080, 1000});
  lanes.Add<Mask>();
  for (int i = 0; i < GaleriaDeTiroManager::kColumns; ++i) {
    const std::string number = std::to_string(i);
    // Subtracting 1 centres three columns, at x -340, 0 and 340. Another number of columns would
    // need another middle.
    const float x = kLaneWidth * static_cast<float>(i - 1);
    GaleriaRow& column = game.rows[i];
    // The cards' node starts at 200 + 1000 = 1200 from the middle of the lanes, while the mask
    // ends at 500, so a column is out of sight until it is moved down.
    column.row = &lanes.AddChild("Lane" + number, {x, 200}).AddChild("Cards", {0, 1000});
    column.button = &theme::TouchArea(lanes, "Column" + number, {x, 0}, {kLaneWidth, 960});
    column.button->onClick.Bind(game, &GaleriaDeTiroManager::Click, i);
  }
  game._itemTemplate = Template("Card", BuildCard);
  game._tmpBalas = {Font::Display, theme::kOutline, kBulletColor};
}

void BuildCounters(Node& layer, GaleriaDeTiroManager& game) {
  // The plates are 108 high, so their top is at 709, just under the space that the heading takes.
  // Their widths of 250, 470 and 250 leave gaps of 25.
  constexpr float kY = 655;
  game.balasText =
      &theme::Counter(layer, "Bullets", "minigames/bullet", {-385, kY}, 250, theme::kWhiteText);
  game.acumulatedPrizeText =
      &theme::Counter(layer, "Coins", "common/coin", {0, kY}, 470, theme::kGoldText);
  game.acumulatedBonosText =
      &theme::Counter(layer, "Bonos", "common/bono", {385, kY}, 250, theme::kBonoText);
}

void LoadSounds(GaleriaDeTiroManager& game) {
  game._ac_v_GaleriaDeTiro = AudioClip::Load("gallery/voice_start");
  game._ac_t_GaleriaLoop = AudioClip::Load("gallery/loop");
  game._ac_t_GaleriaLoopEnd = AudioClip::Load("gallery/loop_end");
  game._ac_fx_disparo = AudioClip::Load("minigames/shot");
  game._ac_fx_recargaBala = AudioClip::Load("minigames/reload");
  game._ac_v_MasBalas = AudioClip::Load("gallery/voice_bullets");
  game._ac_v_BuenaPunteria = AudioClip::Load("gallery/voice_good_aim");
  game._ac_v_Bonos = AudioClip::Load("gallery/voice_bonos");
  game._ac_fx_bonos = AudioClip::Load("gallery/bonos_count");
}

}  // namespace

void BuildGalleryScene(Node& root) {
  Node& layer = theme::Layer(root, "Gallery");
  auto& game = layer.Add<GaleriaDeTiroManager>();
  theme::Background(layer, "minigames/gallery/range");
  BuildLanes(layer, game);
  theme::Picture(layer, "Shade", "minigames/gallery/shade", {0, 320}, {1440, 500});
  theme::Picture(layer, "Canopy", "minigames/gallery/canopy", {0, 900});
  theme::Picture(layer, "Bench", "minigames/gallery/bench", {0, -820});
  theme::MinigameHeading(layer, game, "GALERÍA DE TIRO", "¡TOCA UNA DIANA PARA DISPARAR!");
  BuildCounters(layer, game);
  theme::ShootingHand(layer, game);
  LoadSounds(game);
}

}  // namespace zerrow
