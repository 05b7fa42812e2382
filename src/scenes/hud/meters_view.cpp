/*
 * Builds the meters around the reels: two batteries, two rows of lights, the wanted board, the
 * bullet counter and the bet advisor. Each builder adds a manager component, fills its lamp and
 * label fields, and returns it. BuildMeters stores those managers in the driver and then passes
 * several of them on to the bet manager, so the meters must be built before that wiring. Lamps and
 * prizes start switched off and labels for amounts start empty, to be filled while the game runs.
 */
#include "scenes/hud/meters_view.h"

#include <string>

#include "core/game_manager.h"
#include "hud/balas_manager.h"
#include "hud/batteries_manager.h"
#include "hud/bet_advisor_manager.h"
#include "hud/bet_manager.h"
#include "hud/combo_manager.h"
#include "hud/paytable_manager.h"
#include "hud/prog_top_manager.h"
#include "scenes/figures.h"
#include "scenes/slot/cabinets.h"
#include "scenes/slot/main_layers.h"
#include "scenes/theme.h"
#include "slot/main_script.h"

namespace zerrow {
namespace {

// Used by the batteries and the light rows alike. The spacings below are fixed numbers fitted to
// eight, so another count needs new ones.
constexpr int kMeterCells = 8;
constexpr int kGangSize = 5;
// Counted from 0: members 0 to 2 show a coin beside their prize, members 3 and 4 a bono.
constexpr int kFirstMemberPaidInBonos = 3;

// Also makes picture paths, such as "minigames/gang/0", so the numbering must match the art.
std::string Numbered(const std::string& name, int number) { return name + std::to_string(number); }

// Returns the label of its prize.
Label& BuildBattery(Node& parent, std::string name, float x, std::string_view mark,
                    const ColorSwaps& cellColors, Lamps& cells) {
  // Appends its cells to the caller's `cells` from left to right, so a lamp's index is its place
  // in the battery.
  Node& plate = theme::Plate(parent, std::move(name), {504, 120}, {x, 445});
  theme::Picture(plate, "Mark", FigureSprite(mark), {-198, 0});

  Node& shell = theme::Picture(plate, "Shell", "meters/battery", {-20, 0}).node();
  // The cells are children of the shell and are squeezed with it: their pitch of 41 comes out at
  // about 29.5 on the plate.
  shell.localScale.x = 0.72f;
  const Sprite cell = Sprite::Load("meters/battery_cell").Recolored(cellColors);
  for (int i = 0; i < kMeterCells; ++i) {
    // The centres run from -153.5 for cell 0 to 133.5 for cell 7.
    cells.push_back(&theme::Picture(shell, Numbered("Cell", i), cell, {-153.5f + 41 * i, 0}));
  }
  SetLamps(cells, false);

  theme::Text(plate, "Caption", "PREMIO", {176, 25}, {110, 30}, 27, theme::kBoldText);
  return theme::Text(plate, "Prize", "", {176, -15}, {116, 50}, 44, theme::kGoldText);
}

// The plates are 504 wide and centred on -258 and 258, which leaves a gap of 12 between them. The
// footprints recolour the cell drawing; the fingerprints pass no swaps and keep its own colours.
BatteriesManager& BuildBatteries(Node& cabinet) {
  Node& root = cabinet.AddChild("Batteries");
  auto& batteries = root.Add<BatteriesManager>();
  const ColorSwaps red{{"#d8faff", "#ffd0a8"}, {"#4fe0ff", "#ff5a4a"}, {"#1f7ae0", "#c01c2a"}};
  batteries._pisadasPrize =
      &BuildBattery(root, "Footprints", -258, "pisada", red, batteries._pisadasImgs);
  batteries._huellasPrize =
      &BuildBattery(root, "Fingerprints", 258, "huella", {}, batteries._huellasImgs);
  batteries._audioBatteries = {AudioClip::Load("meters/battery_cell")};
  return batteries;
}

Lamps BuildLights(Node& cabinet, std::string name, std::string title, std::string_view art) {
  Node& rail = theme::Plate(cabinet, std::move(name), {1000, 104}, {0, 455});
  theme::Text(rail, "Title", std::move(title), {-374, 0}, {196, 60}, 42, theme::kGoldText);

  const Sprite light = Sprite::Load(art);
  // The dark copy stays in the socket beneath the light, so a lamp that is off still shows an
  // unlit bulb.
  const Sprite dark = light.Filtered({.saturation = 0.15f, .brightness = 0.34f});
  Lamps lights;
  for (int i = 0; i < kMeterCells; ++i) {
    // Light 0 is at -218 and light 7 at 440, to the right of the title.
    const Vec2 position{-218.f + 94 * i, 0};
    Node& socket =
        theme::Picture(rail, Numbered("Socket", i), "meters/light_socket", position).node();
    theme::Picture(socket, "Dark", dark);
    lights.push_back(&theme::Picture(socket, "Light", light));
    // Makes the glow, a child of the light, go on and off with it.
    lights.back()->includesChildren = true;
    theme::Glow(lights.back()->node(), {}, {150, 150}, theme::kGoldLight.WithAlpha(0.3f));
  }
  SetLamps(lights, false);
  return lights;
}

// Appends one prize and one stamp to the manager's lists, so it must be called once per member in
// rising order for the list index to equal the member.
void BuildPoster(Node& board, int member, ProgTopManager& top) {
  // Centres the row on the board: members 0, 2 and 4 land at -264, 0 and 264. Dividing by 2.f
  // keeps the half step that an even gang size would need.
  const Vec2 position{132 * (member - (kGangSize - 1) / 2.f), -14};
  Node& poster =
      theme::Picture(board, Numbered("Poster", member), "meters/poster", position).node();
  poster.rotation = member % 2 == 0 ? 1.5f : -1.5f;
  theme::Picture(poster, "Portrait", Numbered("minigames/gang/", member), {-1, 15}, {96, 106});

  const bool paysBonos = member >= kFirstMemberPaidInBonos;
  Label& prize = theme::Text(poster, "Prize", "", {10, -57}, {82, 32}, 30);
  // The unit icon is a child of the prize and must disappear with it, or a lone coin would be left
  // on the poster.
  prize.includesChildren = true;
  prize.SetEnabled(false);
  theme::Picture(prize.node(), "Unit", paysBonos ? "common/bono" : "common/coin", {-56, 0},
                 {36, 36});
  top._wantedValues.push_back(&prize);

  // Added after the prize, so that it lies over it. Its lettering is a child and follows the
  // stamp's enabled state.
  Image& stamp = theme::Picture(poster, "Arrested", "meters/arrested");
  stamp.includesChildren = true;
  stamp.SetEnabled(false);
  const TextStyle ink{Font::Display, {}, theme::kSirenRed};
  theme::Text(stamp.node(), "Stamp", "DETENIDO", {-1, -56}, {108, 28}, 24, ink).node().rotation = 8;
  top._wantedImgs.push_back(&stamp);
}

ProgTopManager& BuildTopMeters(const MainLayers& layers) {
  Node& board =
      theme::Picture(layers.topRightGame, "Wanted", "meters/corkboard", {-165, -472}, {700, 226})
          .node();
  auto& top = board.Add<ProgTopManager>();
  for (int member = 0; member < kGangSize; ++member) BuildPoster(board, member, top);
  theme::Text(board, "Title", "SE BUSCA", {0, 94}, {400, 50}, 44, theme::kGoldText);

  top._examenesImgs = BuildLights(layers.topLeftGame, "Exams", "EXÁMENES", "meters/exam_light");
  top._casosImgs = BuildLights(layers.topRightGame, "Cases", "CASOS", "meters/case_light");
  // Entry 0 is an empty clip, so the loaded sounds take indices 1 to 4.
  top.audiosProgresivo = {AudioClip(), AudioClip::Load("meters/exam_won"),
                          AudioClip::Load("meters/case_won"), AudioClip::Load("meters/light"),
                          AudioClip::Load("meters/row_empties")};
  return top;
}

// The manager sits on the root, which stays active, while the box is what gets shown and hidden.
// Hiding the counter therefore leaves the manager's own node alone.
BalasManager& BuildBullets(Node& parent) {
  Node& root = parent.AddChild("Bullets", kBulletsPlate);
  Node& box = theme::Picture(root, "Box", "meters/ammo_box").node();
  box.SetActive(false);
  theme::Text(box, "Title", "BALAS", {-2, -7}, {96, 40}, 30);

  auto& bullets = root.Add<BalasManager>();
  bullets._displayBalas = &box;
  bullets._balasValue = &theme::Text(box, "Count", "", {96, -7}, {76, 52}, 50, theme::kGoldText);
  bullets._ac_fx_Balas = AudioClip::Load("meters/bullet");
  return bullets;
}

BetAdvisorManager& BuildAdvisor(Node& parent) {
  const Sprite note =
      Sprite::Load("meters/toaster")
          .WithOverlay(Sprite::Load("shell/icon_missions"), {-384, 4}, {76, 76})
          .WithCaption(
              {"Apuesta mínima para las misiones", theme::kInkText, 38, {-66, 3}, {530, 50}});
  auto& advisor = parent.Add<BetAdvisorManager>();
  advisor._toasterImg = &theme::Picture(parent, "Toaster", note);
  Node& toaster = advisor._toasterImg->node();
  // Undoes a vertical squeeze of kAdvisorSqueeze: at a factor of 0.5, say, the scale here is 2 and
  // the note keeps its proportions.
  toaster.localScale.y = 1 / kAdvisorSqueeze;
  advisor._minBet = &theme::Text(toaster, "MinBet", "", {320, 3}, {176, 52}, 48, theme::kGoldText);
  // Picture and label have separate colours, so both alphas must be cleared to hide the note.
  advisor._toasterImg->color.a = advisor._minBet->color.a = 0;
  return advisor;
}

}  // namespace

// The managers built first are stored in the driver, from which the bet manager takes its copies
// further down. Moving that wiring up would hand it pointers that are not set yet.
void BuildMeters(const MainLayers& layers, MainScript& main) {
  main._batteriesManager = &BuildBatteries(layers.bottomGame);
  main._progTopManager = &BuildTopMeters(layers);
  main._balasManager = &BuildBullets(layers.controls);
  main._betAdvisorManager = &BuildAdvisor(layers.advisor);
  main._minigameSelector = &BuildRoulette(layers);

  Node& selector = layers.console.AddChild("Bets");
  auto& combo = selector.Add<ComboManager>();
  auto& bets = selector.Add<BetManager>();
  auto& paytable = selector.Add<PaytableManager>();
  BuildBetSelector(combo, bets);
  BuildPaytable(layers, combo, paytable);
  // The driver and the bet manager share this one combo manager.
  bets._comboManager = main._comboBetPaytable = &combo;
  bets._paytableManager = &paytable;
  bets._betAdvisorManager = main._betAdvisorManager;
  bets._batteriesManager = main._batteriesManager;
  bets._progTopManager = main._progTopManager;
  // Nothing here sets this one; the driver must already have it when the meters are built.
  bets._cambioApuestaText = main._cambioApuestaText;

  // Where the tool is not allowed, nothing is built and the driver's pointer keeps the value it
  // had.
  if (GameManager::instance().config.ShowsForcedOutcomeTool()) {
    main._playtrapManager = &BuildPlayTrap(layers, main);
  }
}

}  // namespace zerrow
