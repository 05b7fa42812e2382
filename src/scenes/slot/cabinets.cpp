/*
 * Builds the slot scene's scenery from pictures and lettering: the three cabinets, the blackboard
 * on the left one, and the topper, desk and crest that frame the stage. BuildCabinets writes into
 * the three sliding game layers, so its parts travel with their game, while BuildSurround fills
 * whatever parent it is given. No pointers are handed to a driver: the bulbs and sirens get their
 * own looping animators as they are built. Children added later lie over earlier ones, so each
 * cabinet picture comes first.
 */
#include "scenes/slot/cabinets.h"

#include <array>

#include "platform/animation/animator.h"
#include "scenes/figures.h"
#include "scenes/hud/hud_art.h"
#include "scenes/theme.h"

namespace zerrow {

namespace {

constexpr Vec2 kSignCentre{0, 640};
constexpr TextStyle kEngraved{Font::Display, {}, Color::Hex(0x6b3f06)};
constexpr TextStyle kChalk{Font::Body, {}, Color::Hex(0xf2f7ee)};

// Bulbs that light in three interleaved sets, so that the light seems to run along them.
void RunningLights(Node& parent, Vec2 centre, const std::vector<Vec2>& bulbs) {
  Node& lights = parent.AddChild("Lights", centre);
  for (const Vec2 at : bulbs) theme::Picture(lights, "Bulb", "slot/bulb", at);
  std::array<Node*, 3> sets{};
  // One node per set, so that a single opacity fades a third of the bulbs. The lit pictures lie
  // over unlit ones at the same spots, so a dark set still shows its bulbs.
  for (Node*& set : sets) set = &lights.AddChild("Lit");
  for (size_t i = 0; i < bulbs.size(); ++i) {
    theme::Picture(*sets[i % sets.size()], "Glow", "slot/bulb_lit", bulbs[i]);
  }
  // The callback holds its own copy of the node pointers, because the local array is gone once
  // this function returns.
  lights.Add<Animator>().Idle(0.9f).Track(
      [sets](float t) {
        for (size_t i = 0; i < sets.size(); ++i) {
          // Set i is brightest when t reaches i / 3. The added 1 keeps the dividend from going
          // negative, since fmod keeps its sign. At t = 0 the ages are 0, 0.67 and 0.33, which
          // give opacities of 1, about 0.03 and about 0.77.
          const float age = std::fmod(t + 1 - static_cast<float>(i) / sets.size(), 1.f);
          sets[i]->opacity = std::clamp(1.5f - 2.2f * age, 0.f, 1.f);
        }
      },
      {.ease = Ease::Linear});
}

// Both ends get a bulb, so `count` must be at least 2: a count of 1 would divide zero by zero. For
// example, 15 bulbs from -420 to 420 stand 60 apart.
void AddRow(std::vector<Vec2>& bulbs, Vec2 from, Vec2 to, int count) {
  for (int i = 0; i < count; ++i) bulbs.push_back(Lerp(from, to, i / (count - 1.f)));
}

void BuildBottomCabinet(Node& game) {
  theme::Picture(game, "Cabinet", "slot/bottom_cabinet", kStageCentre);
  theme::Text(game, "Sign", "ZERROW", kSignCentre + Vec2{0, 26}, {700, 150}, 140, theme::kGoldText);
  theme::Text(game, "Motto", "LA LEY DE LA SUERTE", kSignCentre - Vec2{0, 66}, {700, 50}, 42);
  theme::Text(game, "Nameplate", "PAGA LA LÍNEA CENTRAL", {-185, -528}, {510, 56}, 38, kEngraved);

  std::vector<Vec2> bulbs;
  // The rows follow one another clockwise. RunningLights deals bulbs to its sets by index, so
  // swapping the ends of one row would make the light run backwards there.
  AddRow(bulbs, {-420, 327}, {420, 327}, 15);
  AddRow(bulbs, {481, 295}, {481, -295}, 11);
  AddRow(bulbs, {420, -327}, {-420, -327}, 15);
  AddRow(bulbs, {-481, -295}, {-481, 295}, 11);
  RunningLights(game, kBottomReelsCentre, bulbs);
}

void BuildTopCabinet(Node& game, bool left) {
  theme::Picture(game, "Cabinet", left ? "slot/academy_cabinet" : "slot/agent_cabinet",
                 kStageCentre);
  theme::Picture(game, "Sign", TopGameTitle(left), kSignCentre).node().SetScale(0.76f);
  // What the plate shows while the bullets counter is not over it: the counter, unlit.
  theme::Picture(game, "BulletsPlate",
                 Sprite::Load("meters/ammo_rack")
                     .WithCaption({"BALAS", theme::kDimText, 30, {6, 0}, {96, 40}}),
                 kBulletsPlate);
  std::vector<Vec2> bulbs;
  AddRow(bulbs, {-448, 357}, {448, 357}, 15);
  AddRow(bulbs, {448, -357}, {-448, -357}, 15);
  RunningLights(game, kTopReelsCentre, bulbs);
}

// The academy's lesson: what three of each special figure on a line bring.
void BuildBlackboard(Node& game) {
  Node& board = game.AddChild("Blackboard", {-165, -465});
  constexpr std::pair<const char*, const char*> kLessons[] = {
      {"halvoria-zerrow", "Minijuego"}, {"wild-loco", "Comodín fijo"}, {"lupa", "Bonos"}};
  // Three columns centred on the board, at x = -215, 0 and 215. Adding a lesson means moving this
  // start as well.
  float x = -215;
  for (const auto& [figure, prize] : kLessons) {
    theme::Text(board, "Count", "3 x", {x - 52, 24}, {76, 60}, 50, kChalk);
    theme::Picture(board, "Figure", FigureSprite(figure), {x + 38, 26}, {104, 104});
    theme::Text(board, "Prize", prize, {x, -50}, {205, 50}, 36, kChalk);
    x += 215;
  }
}

void Siren(Node& parent, Vec2 position, Sprite lamp, Color light, float phase) {
  // The glow is added before the lamp, so it lies behind. Its opacity swings from `phase` to `1 -
  // phase`: phases 0 and 1 make two sirens light in turn, while 0.5 would not change at all.
  Node& glow = theme::Glow(parent, position, {460, 460}, light).node();
  theme::Picture(parent, "Siren", std::move(lamp), position, {140, 126});
  glow.Add<Animator>().Idle(1.4f).Swing(glow.opacity, phase, 1 - phase);
}

}  // namespace

// The badge covers x from -480 to -240 and the name's box from -230 to 470, so they stay apart
// within the 960 wide blank. The result is one sprite, which callers can scale or slide as a
// whole.
Sprite TopGameTitle(bool left) {
  return Sprite::Blank({960, 280})
      .WithOverlay(FigureSprite(left ? "halvoria-zerrow" : "agente-zerrow"), {-360, 0}, {240, 240})
      .WithCaption(
          {left ? "ACADEMIA DE POLICÍA" : "UNIDAD DE ÉLITE", theme::kWhiteText, 58, {120, 62}})
      .WithCaption({left ? "LA HALVORIA" : "AGENTE ESPECIAL",
                    theme::kGoldText,
                    136,
                    {120, -34},
                    {700, 170}});
}

void BuildCabinets(const MainLayers& layers) {
  BuildBottomCabinet(layers.bottomGame);
  BuildTopCabinet(layers.topLeftGame, true);
  BuildBlackboard(layers.topLeftGame);
  BuildTopCabinet(layers.topRightGame, false);
}

void BuildSurround(Node& parent) {
  // Controls that have slid away behind these must not answer through them.
  theme::Picture(parent, "Topper", "slot/topper", {0, 1010}).blocksTouch = true;
  theme::Picture(parent, "Desk", "slot/console", {0, -922.5f}).blocksTouch = true;

  // Fills whatever the screen's height leaves between the stage and the top bar.
  constexpr float kFoot = 788;
  constexpr float kTopBarHeight = 190;
  // The height is half the parent's plus a negative size, and the centre is a quarter of the
  // parent's height up, plus 299. On a screen 2400 high that gives a height of 1200 - 978 = 222
  // around y = 899, so from 788 to 1010, which is 190 below the top edge.
  Node& crest = theme::Anchored(parent, "Crest", {0, 0.25f}, {0, (kFoot - kTopBarHeight) / 2});
  crest.stretch = {0, 0.5f};
  crest.size = {kStageSize.x, -kFoot - kTopBarHeight};
  crest.Add<Mask>();
  Siren(crest, {-400, 2}, Sprite::Load("common/siren"), theme::kSirenRed, 0);
  Siren(crest, {400, 2}, hud_art::BlueSiren(), theme::kBonoCyan, 1);
  theme::Text(crest, "Name", "POLICÍA", {0, -2}, {600, 100}, 88);
}

}  // namespace zerrow
