/*
 * Builds the wanted minigame as one layer: a background, five posters, a heading, a stop button
 * and the sounds, all tied to one SeBuscaManager. Each poster is built once and pointers to its
 * parts are appended to parallel lists on the manager, so one index picks the same member in all
 * of them. The game's rules are not here; this only prepares nodes, sprites and clips for the
 * manager.
 */
#include <array>

#include "minigames/se_busca_manager.h"
#include "scenes/minigames/minigame_scenes.h"
#include "scenes/minigames/minigame_view.h"
#include "scenes/theme.h"

namespace zerrow {
namespace {

struct Poster {
  const char* alias;
  Vec2 position;
  float tilt;
  float scale;
};

// By member. The boss hangs in the middle of the board, where its threads meet.
constexpr std::array<Poster, 5> kPosters{{
    {"EL JEFE", {0, 40}, 0, 1.36f},
    {"EL RATA", {-342, 425}, 3, 1},
    {"EL ARMARIO", {342, 425}, -3, 1},
    {"LA CONDESA", {-342, -345}, -2.5f, 1},
    {"EL CRESTA", {342, -345}, 2.5f, 1},
}};
constexpr TextStyle kPosterInk{Font::Display, {}, Color::Hex(0x5a2408)};

// The member number indexes kPosters and also names the portrait art, from minigames/gang/0 to
// minigames/gang/4. Reordering the table without renaming the art would pair an alias with another
// face. The index isn't checked, so it has to be 0 to 4.
void PinPoster(Node& layer, SeBuscaManager& game, int member) {
  const Poster& poster = kPosters[member];
  const std::string number = std::to_string(member);
  Image& paper =
      theme::Picture(layer, "Poster" + number, "minigames/wanted/poster", poster.position);
  Node& sheet = paper.node();
  sheet.rotation = poster.tilt;
  sheet.SetScale(poster.scale);
  game.evilManItems.push_back(&paper);

  theme::Text(sheet, "Alias", poster.alias, {0, 148}, {206, 44}, 38, kPosterInk);
  game.evilManImages.push_back(
      &theme::Picture(sheet, "Portrait", "minigames/gang/" + number, {0, 7}));
  game.evilManCaptured.push_back(&theme::Picture(sheet, "Bars", "minigames/wanted/bars", {0, 9}));

  const Sprite reward = Sprite::Load("minigames/wanted/reward");
  Image& frame = theme::Picture(sheet, "Reward", reward, {0, -141});
  game.frameImages.push_back(&frame);
  game.prizeIcons.push_back(&frame.node().AddChild("Icon", {-86, 0}, {50, 50}).Add<Image>());
  game.frameValues.push_back(&theme::Text(frame.node(), "Value", "", {24, 0}, {160, 48}, 44));
  // The sprite for a captured member is the same reward frame, dimmed first and captioned after,
  // so the filter isn't applied to the white lettering.
  game._evilManCapturedFrameSprite.push_back(
      reward.Filtered(theme::kDimmed).WithCaption({"EN PRISIÓN", theme::kWhiteText, 32}));

  // Gold would be lost on the cork.
  Image& outline = theme::Highlight(sheet, {225, 297});
  outline.sprite = outline.sprite.Recolored({{"#ffc933", "#2fb8ff"}});
  outline.node().SetScale(1.3f);
  game.evilManOutlines.push_back(&outline);
}

void LoadSounds(SeBuscaManager& game) {
  game._ac_v_SeBusca = AudioClip::Load("wanted/voice_start");
  game._ac_t_SeBuscaLoop = AudioClip::Load("wanted/loop");
  game._ac_t_SeBuscaLoopEnd = AudioClip::Load("wanted/boss_escaped");
  game._ac_t_FinDeLaBandaLoopEnd = AudioClip::Load("wanted/gang_finished");
  game._ac_fx_Capturado = AudioClip::Load("wanted/captured");
  game._ac_fx_Seleccion = AudioClip::Load("wanted/stop");
}

}  // namespace

void BuildWantedScene(Node& root) {
  Node& layer = theme::Layer(root, "Wanted");
  auto& game = layer.Add<SeBuscaManager>();
  theme::Background(layer, "minigames/wanted/office");
  // Ascending order matters, because PinPoster appends: a list position equals the member number
  // only if 0 comes first and none is skipped.
  for (int member = 0; member < std::ssize(kPosters); ++member) PinPoster(layer, game, member);
  game.capturedImageColor = Color::Hex(0x7f88a8);
  theme::MinigameHeading(layer, game, "SE BUSCA", "¡PULSA STOP Y ATRAPA AL JEFE!");
  theme::StopButton(layer, game, {0, -785});
  LoadSounds(game);
}

}  // namespace zerrow
