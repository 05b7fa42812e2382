/*
 * Assembles the slot machine's scene and wires it to its driver, MainScript. The driver is created
 * first, because the builders read its fields for positions and store pointers to the nodes they
 * make in it. BuildLayers then lays out the parents, and the cabinets, reels, banners, meters and
 * HUD are added into them in that order. Since later children lie in front, the order of the calls
 * is also the drawing order within a shared layer.
 */
#include "scenes/slot/main_scene.h"

#include "core/scene_names.h"
#include "platform/runtime/resources.h"
#include "scenes/hud/hud_view.h"
#include "scenes/hud/meters_view.h"
#include "scenes/slot/cabinets.h"
#include "scenes/slot/main_layers.h"
#include "scenes/slot/reels_view.h"
#include "scenes/theme.h"
#include "slot/main_script.h"

namespace zerrow {

namespace {

// Puts the advisor's fixed spots at the foot of the reels, clear of the wanted board.
constexpr Vec2 kAdvisorOrigin{-17, -1050.5f};

// Each row names its own clip, which is the index into the driver's array, so the order of rows
// does not matter. A clip without a row gets no sound loaded here.
constexpr std::pair<MainScript::Clip, const char*> kSounds[] = {
    {MainScript::kViewUp, "slot/view_up"},
    {MainScript::kViewDown, "slot/view_down"},
    {MainScript::kViewRight, "slot/view_right"},
    {MainScript::kViewLeft, "slot/view_left"},
    {MainScript::kPrizeSmall, "slot/prize_small"},
    {MainScript::kPrizeMedium, "slot/prize_medium"},
    {MainScript::kPrizeLarge, "slot/prize_large"},
    {MainScript::kPrizeHuge, "slot/prize_huge"},
    {MainScript::kNothingWon, "slot/nothing_won"},
    {MainScript::kLadderBonos, "slot/ladder_bonos"},
    {MainScript::kBottomSpin, "slot/spin"},
    {MainScript::kBulletsCounted, "slot/bullets_counted"},
    {MainScript::kPrizeLine, "slot/prize_line"},
    {MainScript::kProgressive, "slot/progressive"},
    {MainScript::kBonosWon, "slot/bonos_won"},
    {MainScript::kSiren, "slot/siren"},
    {MainScript::kWildStop, "slot/wild_stop"},
    {MainScript::kRouletteLoop, "slot/roulette_loop"},
    {MainScript::kRouletteStop, "slot/roulette_stop"},
    {MainScript::kRouletteEnds, "slot/roulette_ends"},
    {MainScript::kFeatureWon, "slot/feature_won"},
    {MainScript::kBulletsWon, "slot/bullets_won"},
    {MainScript::kHoldsOffered, "slot/holds_offered"},
    {MainScript::kAutoNudgeOn, "slot/auto_nudge_on"},
    {MainScript::kAutoNudgeOff, "slot/auto_nudge_off"},
};

// The three games lie on one panel that slides behind a fixed topper and console.
MainLayers BuildLayers(Node& canvas, MainScript& main) {
  // The mask clips the cabinets to the stage, so a game that is out of view does not show beside
  // it.
  Node& stage = canvas.AddChild("Stage", kStageCentre, kStageSize);
  stage.Add<Mask>();
  // "Origin" cancels the stage's offset, so positions below it count from the centre of the
  // canvas. The panel starts at `bottomJuego` and the bottom game sits at minus that, which puts
  // it in view at first. The left game is centred when the panel's y is `topJuego`, and the right
  // one when its x is also -kTopGamesDistance.
  Node& panel = stage.AddChild("Origin", -kStageCentre).AddChild("Games", {0, main.bottomJuego});
  main.playerPanel = &panel;
  main.bottomPanel = &panel.AddChild("BottomPanel");
  Node& bottom = main.bottomPanel->AddChild("Bottom", {0, -main.bottomJuego});
  Node& topLeft = panel.AddChild("TopLeft", {0, -main.topJuego});
  Node& topRight = panel.AddChild("TopRight", {MainScript::kTopGamesDistance, -main.topJuego});
  Node& advisor = panel.AddChild("Advisor", kAdvisorOrigin);
  advisor.localScale.y = kAdvisorSqueeze;

  Node& controls = theme::Stretched(canvas, "Controls");
  Node& paytable = theme::Stretched(canvas, "Paytable");
  Node& features = theme::Stretched(canvas, "Features");
  // Built between the features and the console, so it covers the former and lies behind the
  // latter. It is not part of MainLayers, as nothing is added to it later.
  BuildSurround(theme::Stretched(canvas, "Surround"));
  Node& console = theme::Stretched(canvas, "Console");
  Node& banners = theme::Stretched(canvas, "Banners");
  // This must follow the order of the fields in MainLayers. They are all node references, so two
  // swapped entries would still compile.
  return {bottom, topLeft, topRight, advisor, controls, paytable, features, console, banners};
}

void BuildBanners(Node& banners, MainScript& main) {
  constexpr float kY = kTopReelsCentre.y;
  constexpr Vec2 kTitleRest{-MainScript::kBannerTitleX, kY};
  // Wider windows than the stage must not show the parts where they wait.
  Node& lane = banners.AddChild("TopBanner", {}, theme::kBackgroundSize);
  lane.Add<Mask>();
  main._topTransBanner =
      &theme::Picture(lane, "Strip", "slot/banner_strip", {MainScript::kBannerStripX, kY});
  // Both titles wait at the same spot, on the opposite side from a title position of
  // kBannerTitleX, so only one at a time should be brought in.
  main._topTransHalvory = &theme::Picture(lane, "Halvory", TopGameTitle(true), kTitleRest);
  main._topTransSpecialAgent = &theme::Picture(lane, "Agent", TopGameTitle(false), kTitleRest);

  // Raised so that the warning rests over the reels, clear of the console's own lettering.
  Node& warningLane = banners.AddChild("WarningLane", {0, 420});
  // A copy, so that the outline and transparency stay with this label. The warning starts with no
  // text and an alpha of 0, and both must be set before it can be seen.
  TextStyle style = theme::kGoldText;
  style.material.outlineWidth = 0.16f;
  style.color.a = 0;
  main._cambioApuestaText =
      &theme::Text(warningLane, "Warning", "", {0, -1000}, {1000, 140}, 104, style);
}

void BuildMainScene(Node& root) {
  Node& canvas = theme::Layer(root, "Main");
  auto& main = canvas.Add<MainScript>();
  for (const auto& [clip, name] : kSounds) main._audiosMain[clip] = AudioClip::Load(name);

  const MainLayers layers = BuildLayers(canvas, main);
  // The cabinets go in before the reels, which share their layers and would otherwise be covered
  // by the cabinet pictures.
  BuildCabinets(layers);
  BuildReels(layers, main);
  BuildBanners(layers.banners, main);
  BuildMeters(layers, main);
  BuildHud(layers, main);
}

}  // namespace

void RegisterMainScene(Resources& resources) { resources.AddScene(kMainScene, BuildMainScene); }

}  // namespace zerrow
