/*
 * Builds a street front with six windows, in which seven characters can pop up to be shot at, plus
 * a paytable, a dial, two counters and the player's hand. The window lists are filled in step, so
 * one index gives a window's mask, character image, shutter and button. The character lists are
 * likewise in id order, and the paytable relies on the same ids. Characters get their positions in
 * the coordinates of the whole layer, and each window cancels its own offset to make those fit.
 * The hand is added after the scenery, the counters and the dial, so that it is drawn over them.
 */
#include <array>

#include "minigames/tiroteo_manager.h"
#include "platform/animation/animator.h"
#include "scenes/minigames/minigame_scenes.h"
#include "scenes/minigames/minigame_view.h"
#include "scenes/theme.h"

namespace zerrow {
namespace {

// The openings in the picture of the street.
constexpr std::array<Vec2, 6> kWindows{
    {{-330, 300}, {0, 300}, {330, 300}, {-330, -80}, {0, -80}, {330, -80}}};
constexpr Vec2 kWindowSize{270, 270};
constexpr float kCountersY = -330;  // above the reach of the leaning gun

// The member pointer names the field of TiroteoPositions that holds a character's settings, which
// lets one loop fill the separate fields of all seven.
struct Character {
  const char* name;
  TiroteoPositions::BadGuyWindowSettings TiroteoPositions::*settings;
  Vec2 offset;  // from the middle of a window
};

// By id. The first four are the crooks.
constexpr std::array<Character, 7> kCharacters{{
    {"cazador", &TiroteoPositions::cazador, {-6, -20}},
    {"churri", &TiroteoPositions::churri, {8, -20}},
    {"gordo", &TiroteoPositions::gordo, {0, -20}},
    {"terrorista", &TiroteoPositions::terrorista, {6, -20}},
    {"awelo", &TiroteoPositions::awelo, {-6, -20}},
    {"maruja", &TiroteoPositions::maruja, {4, -20}},
    {"nen", &TiroteoPositions::nen, {4, -26}},
}};
// The paytable covers ids 0 to 3, so a new crook has to go in front of the others in the table,
// with this count raised.
constexpr int kCrooks = 4;

Sprite Art(const std::string& name) { return Sprite::Load("minigames/crossfire/" + name); }

Sprite Portrait(const std::string& name) { return Art(name).WithOverlay(Art(name + "_face")); }

// The canvas keeps the sprite's own size, so the frames of a series all match and only the drawing
// moves within them.
Sprite Shifted(const Sprite& sprite, Vec2 offset) {
  return Sprite::Blank(sprite.nativeSize()).WithOverlay(sprite, offset);
}

std::vector<Sprite> SlidingFrames(const Sprite& sprite, std::initializer_list<float> heights) {
  std::vector<Sprite> frames;
  for (const float y : heights) frames.push_back(Shifted(sprite, {0, y}));
  return frames;
}

// A bang, a moment of seeing stars, and down behind the sill.
std::vector<Sprite> HitFrames(const std::string& name) {
  const Sprite dazed = Art(name).WithOverlay(Art("dazed_face"));
  // The stars get the opposite sideways offset, which the shift then cancels: at -10 they sit at
  // 10 and end up at 0. The head sways while they stay in the middle, yet they sink along with it.
  const auto reeling = [&](Vec2 offset) {
    return Shifted(dazed.WithOverlay(Art("stars"), {-offset.x, 84}), offset);
  };
  return {dazed.WithOverlay(Sprite::Load("minigames/burst")),
          reeling({-10, 0}),
          reeling({10, 0}),
          reeling({-8, -4}),
          reeling({8, -8}),
          reeling({-4, -20}),
          reeling({0, -70}),
          reeling({0, -160})};
}

// Every other flat has painted its shutter blue.
Sprite Shutter(std::size_t window) {
  // With three windows to a row, even and odd make a checkerboard: 0, 2 and 4 keep the drawn
  // colours, while 1, 3 and 5 are repainted.
  if (window % 2 == 0) return Art("shutter");
  return Art("shutter").Recolored({{"#2a6a58", "#2c5596"},
                                   {"#3f9a78", "#4a82cf"},
                                   {"#2f7f62", "#3868b0"},
                                   {"#1f5a48", "#22447e"}});
}

void BuildWindows(Node& layer, TiroteoManager& game) {
  for (const Vec2 centre : kWindows) {
    // The list's size is this window's index only until its image is pushed below, so the name and
    // the shutter's colour are both settled first.
    const std::string number = std::to_string(game.positions.size());
    const std::vector<Sprite> opening =
        SlidingFrames(Shutter(game.positions.size()), {0, 70, 140, 200, 246});
    Node& window = layer.AddChild("Opening" + number, centre, kWindowSize);
    window.Add<Mask>();
    game.windowMask.push_back(&theme::Picture(window, "Room", Art("room")));
    // Characters are placed from the middle of the building, which tells the hand where to lean.
    Node& building = window.AddChild("Building", -centre);
    // Lies between the room and the shutter, so a closed shutter hides the character. For the
    // first window the building is at {330, -300}, which cancels the centre {-330, 300}.
    game.positions.push_back(&building.AddChild("Character").Add<Image>());
    game.positionWindow.push_back(&theme::Picture(window, "Shutter", opening.front()));
    game.windowsAnim.push_back({opening});
    // Belongs to the layer, not to the masked window, because it reaches below the opening's edge:
    // it is centred 153 down, and the opening ends at 135.
    theme::Picture(layer, "Sill", Art("sill"), centre + Vec2{0, -153});

    // Larger than the opening, to be easier to hit. Columns are 330 apart, so neighbours just
    // touch, and rows are 380 apart, which leaves a gap of 20.
    Button& button = theme::TouchArea(layer, "Window" + number, centre, {330, 360});
    button.onClick.Bind(game, &TiroteoManager::Click);
    game.positionButtons.push_back(&button);
  }
  for (const Vec2 place : {Vec2{-165, 206}, Vec2{165, -174}, Vec2{470, 206}, Vec2{-470, -174}}) {
    theme::Picture(layer, "Geranium", Art("geranium"), place);
  }
}

void CastCharacters(TiroteoManager& game) {
  game.tiroteoPositions = &game.node().Add<TiroteoPositions>();
  for (const Character& character : kCharacters) {
    const std::string name = character.name;
    auto& settings = game.tiroteoPositions->*character.settings;
    // The id is the index at which the animations are pushed below, so it has to be read before
    // that push. The sounds follow the same order.
    settings.id = static_cast<int>(game.badGuysAnim.size());
    // One position for each window, in window order. In the first window, "cazador" stands at
    // {-330 - 6, 300 - 20} = {-336, 280}.
    for (const Vec2 centre : kWindows) settings.positions.push_back(centre + character.offset);
    // The first series rises from behind the sill in steps that shrink from 35 to 5, so the
    // character slows down on arrival. The second is for a hit.
    game.badGuysAnim.push_back(
        {SlidingFrames(Portrait(name), {-215, -180, -145, -112, -82, -56, -34, -17, -5, 0}),
         HitFrames(name)});
    game.badGuysSound.push_back(AudioClip::Load("crossfire/cry_" + name));
  }
}

void BuildPaytable(Node& layer, TiroteoManager& game) {
  for (int id = 0; id < kCrooks; ++id) {
    // Centres four entries, at x -390, -130, 130 and 390.
    const Vec2 position{260 * (static_cast<float>(id) - 1.5f), 540};
    const Sprite medal =
        Art("medal").WithOverlay(Portrait(kCharacters[id].name), {0, 10}, {156, 144});
    theme::Picture(layer, "Crook", medal, position + Vec2{0, 96});
    Node& plate = theme::Plate(layer, "Reward" + std::to_string(id), {236, 88}, position);
    theme::Picture(plate, "Coin", "common/coin", {-72, 0}, {50, 50});
    game.paytableItems.push_back(&theme::Text(plate, "Value", "", {26, 0}, {136, 56}, 48));
  }
}

void BuildDial(Node& layer, TiroteoManager& game) {
  Node& dial = theme::Picture(layer, "Dial", Art("dial"), {-380, -785}).node();
  Node& face = dial.AddChild("Face", {0, -20});
  // The fill goes under the marks and the needle over both, so the scale stays readable however
  // far the fill has come.
  game._cronoFillingBg = &theme::Picture(face, "Fill", Art("dial_fill"));
  game._cronoFillingBg->fillMethod = Image::FillMethod::Clockwise;
  theme::Picture(face, "Marks", Art("dial_marks"));
  game._cronoNeedle = &theme::Picture(face, "Needle", Art("needle")).node();
}

void BuildSiren(Node& layer) {
  Image& glow = theme::Glow(layer, {380, -800}, {620, 620}, theme::kSirenRed);
  // Both ends of the swing are translucent, and the siren's picture is added afterwards to stand
  // in front of its light.
  glow.node().Add<Animator>().Idle(1.2f).Swing(glow.color, theme::kSirenRed.WithAlpha(0.8f),
                                               theme::kBonoCyan.WithAlpha(0.5f));
  theme::Picture(layer, "Siren", "common/siren", {380, -820});
}

void LoadSounds(TiroteoManager& game) {
  game._ac_v_Tiroteo = AudioClip::Load("crossfire/voice_start");
  game._ac_t_TiroteoLoop = AudioClip::Load("crossfire/loop");
  game._ac_t_TiroteoLoopEnd = AudioClip::Load("crossfire/loop_end");
  game._ac_fx_TimeOut = AudioClip::Load("crossfire/tick");
  game._ac_fx_TimeOutEnd = AudioClip::Load("crossfire/time_up");
  game._ac_fx_Disparo = AudioClip::Load("minigames/shot");
  game._ac_fx_Recarga = AudioClip::Load("minigames/reload");
}

}  // namespace

void BuildCrossFireScene(Node& root) {
  Node& layer = theme::Layer(root, "CrossFire");
  auto& game = layer.Add<TiroteoManager>();
  theme::Background(layer, "minigames/crossfire/street");
  BuildWindows(layer, game);
  CastCharacters(game);
  BuildPaytable(layer, game);
  theme::MinigameHeading(layer, game, "TIROTEO", "¡DISPARA SOLO A LOS MALOS!");
  game.balasText = &theme::Counter(layer, "Bullets", "minigames/bullet", {-325, kCountersY}, 340,
                                   theme::kWhiteText);
  game.prizesText =
      &theme::Counter(layer, "Coins", "common/coin", {325, kCountersY}, 340, theme::kGoldText);
  BuildSiren(layer);
  BuildDial(layer, game);
  theme::ShootingHand(layer, game);
  LoadSounds(game);
}

}  // namespace zerrow
