/*
 * Builds the node tree of the slot HUD and stores the parts that must change later in one
 * HUDManager. BuildHud adds that component first; each builder then hangs nodes on a layer and
 * writes their pointers, sprites and labels into its fields. Input runs the other way: the
 * controls are bound to MainScript methods or, for the holds, to the ReelsManager. Panels for a
 * passing phase, such as holds, nudges and won bonos, are built once and left inactive.
 */
#include "scenes/hud/hud_view.h"

#include <limits>
#include <string>
#include <tuple>

#include "hud/hud_manager.h"
#include "platform/animation/animator.h"
#include "scenes/figures.h"
#include "scenes/hud/big_win_view.h"
#include "scenes/hud/gamble_view.h"
#include "scenes/hud/hud_art.h"
#include "scenes/widgets.h"
#include "slot/main_script.h"
#include "slot/reels_manager.h"

namespace zerrow {
namespace {

using hud_art::Glass;
using hud_art::InGlass;

// Shared by the bezel, the play panel and the end-nudges button, so that whichever button is
// active sits in the same bezel.
constexpr Vec2 kPlayPlace{0, -835};
constexpr Vec2 kHintPlace{-185, -528};
// The hold keys stand at this height and the nudge board 2 lower, at -387. Their panels would
// overlap if both were active.
constexpr float kKeyRowY = -385;
constexpr float kReelDistance = 300;

void LoadClips(HUDManager& hud) {
  using enum HUDManager::Clip;
  // Each clip goes into the slot numbered by its enumerator. The four note clips take
  // kFirstNoteDrops and the three slots after it, so no other enumerator may use those.
  const std::pair<int, const char*> clips[] = {
      {kLadderLoop, "hud/ladder_loop"},    {kLadderOpens, "hud/ladder_open"},
      {kRungSettles, "hud/rung_settles"},  {kNudgesOpen, "hud/nudges_open"},
      {kFirstNoteDrops, "hud/note_1"},     {kFirstNoteDrops + 1, "hud/note_2"},
      {kFirstNoteDrops + 2, "hud/note_3"}, {kFirstNoteDrops + 3, "hud/note_4"},
      {kNudgesLoop, "hud/nudges_loop"},    {kBonosCount, "hud/bono_count"},
      {kValueFlies, "hud/prize_flies"},    {kCollect, "hud/collect"},
      {kDoubledFlash, "hud/double_flash"}, {kBonosFlash, "hud/bonos_flash"},
      {kDoubled, "hud/doubled"},           {kDoubleLoop, "hud/double_loop"}};
  for (const auto& [clip, name] : clips) hud._audioClips[clip] = AudioClip::Load(name);
}

// ---- Console

// The dome of the big button; a pressed one sits lower in its bezel.
Sprite Dome(Glass glass, std::string text, float fontSize, float sunk = 0) {
  // The caption belongs to the cap and so sinks with it. The blank 350 by 220 frame keeps one size
  // at any depth, so swapping looks does not shift the picture: with `sunk` at 9 the cap moves
  // from 7 to -2 inside it.
  const Sprite cap =
      InGlass("hud/play_cap", glass)
          .WithCaption({std::move(text), theme::kWhiteText, fontSize, {0, 6}, {240, 110}});
  return Sprite::Blank({350, 220}).WithOverlay(cap, {0, 7 - sunk});
}

// The order is normal, inactive, pressed, and BuildPlayButton unpacks it by position. The inactive
// look is sunk as well as half drained of colour.
std::array<Sprite, 3> DomeLooks(Glass glass, const std::string& text) {
  constexpr float kFontSize = 68;
  const Sprite down = Dome(glass, text, kFontSize, 9);
  return {Dome(glass, text, kFontSize), down.Filtered({.saturation = 0.5f}),
          down.Filtered(theme::kPressed)};
}

void BuildPlayButton(Node& console, HUDManager& hud, MainScript& main) {
  Node& bezel = theme::Picture(console, "PlayBezel", "hud/play_bezel", kPlayPlace).node();
  // Seen while neither of the two buttons is there.
  theme::Picture(bezel, "Blank", Dome(Glass::Unlit, "AVANCES", 46, 9).Filtered(theme::kPressed));

  hud._playButtonSprites = DomeLooks(Glass::Green, "JUGAR");
  // The stop looks are stored but not shown yet; the button starts with the play looks.
  hud._stopButtonSprites = DomeLooks(Glass::Red, "STOP");
  hud._playHUD = &console.AddChild("PlayPanel", kPlayPlace);
  // These names refer into the HUD's own array, so it must be filled before this line.
  const auto& [normal, inactive, pressed] = hud._playButtonSprites;
  Node& node = theme::WidgetNode(*hud._playHUD, "Play", normal, {});
  const Button& button = *node.Get<Button>();
  auto& play = node.Add<PlayBtn>();
  play.normalSprite = normal;
  play.inactiveSprite = inactive;
  play.pressedSprite = pressed;
  // The Button's flag is read at each press, not at binding time, and stops a locked button from
  // starting a play. The lambda holds references, so the button and the driver must outlive the
  // listener.
  play.onPressed.AddListener(main, [&button, &main] {
    if (button.interactable) main.PlayBtn();
  });
  hud.playButton = &play;

  // The lettering differs between play and stop, so the blink is a light laid over either.
  Image& shine = theme::Glow(node, {0, 14}, {330, 190}, kWhite.WithAlpha(0));
  shine.node().Add<Animator>().Idle(1.2f).Track(
      [&shine, &button](float t) {
        // A triangle wave: alpha is 0 at t = 0, 0.2 at 0.25, 0.4 at 0.5 and 0 again at 1, which
        // makes the loop seamless. Linear easing keeps the two slopes straight. A locked button
        // gets alpha 0, so the light goes out on the next update.
        shine.color.a = button.interactable ? 0.4f * (1 - std::abs(2 * t - 1)) : 0;
      },
      {.ease = Ease::Linear});

  Button& end =
      theme::PictureButton(console, "EndNudges", Dome(Glass::Cyan, "TERMINAR", 46), kPlayPlace);
  // The pressed sprite already shows the dome sunk, so the button must not shrink as well.
  end.pressedScale = 1;
  end.spriteState.pressed = Dome(Glass::Cyan, "TERMINAR", 46, 9).Filtered(theme::kPressed);
  end.onClick.Bind(main, &MainScript::FinAvances, true);
  hud._terminarAvancesGO = &end.node();
  // It lies exactly over the play button and would cover it if it started active.
  end.node().SetActive(false);
}

void BuildBonosCounter(Node& console, HUDManager& hud) {
  Node& plate = theme::Plate(console, "BonosCounter", {330, 98}, {358, -779});
  theme::Picture(plate, "Icon", "common/bono", {-116, 2}, {84, 84});
  theme::Text(plate, "Caption", "BONOS", {34, 22}, {200, 28}, 26, theme::kBoldText);
  hud._bonosText = &theme::Text(plate, "Bonos", "0", {34, -14}, {210, 52}, 44, theme::kBonoText);
}

// Icon and caption are placed from the left edge, so the layout holds at any width. At width 330
// the icon is centred on -107 and ends at -74, and the caption is 204 wide and starts at -68. The
// gap of 6 stays the same for other widths.
Sprite SwitchFace(theme::Hue hue, Vec2 size, std::string text, const Sprite& icon) {
  return theme::ButtonSprite(hue, size)
      .WithOverlay(icon, {58 - size.x / 2, 8}, {66, 66})
      .WithCaption({std::move(text), theme::kWhiteText, 33, {34, 8}, {size.x - 126, 76}});
}

// A switch answers even while it is not interactable, to say that bonos are lacking.
Button& Switch(Node& parent, std::string name, const Sprite& face, Vec2 place, MainScript& main,
               void (MainScript::*action)(bool)) {
  // The action hangs on the widget's release event instead of the Button's click. The Button is
  // returned so that the caller can set its disabled look and keep it for locking.
  auto& widget = theme::ScaleWidget(parent, std::move(name), face, place);
  widget.onReleased.Bind(main, action, false);
  return *widget.thisButton();
}

void BuildSwitches(const MainLayers& layers, HUDManager& hud, MainScript& main) {
  using theme::Hue;
  constexpr Vec2 kGameSize{330, 112};
  hud._changeGameToTopBlink = SwitchFace(
      Hue::Gold, kGameSize, "JUEGO\nSUPERIOR",
      Sprite::Load("hud/arrow_up").Recolored({{"#fff0a0", "#cfe3ff"}, {"#ffb020", "#2f7be6"}}));
  hud._changeGameToBottomBlink =
      SwitchFace(Hue::Blue, kGameSize, "JUEGO\nINFERIOR", Sprite::Load("hud/arrow_down"));
  // Derived from the finished lit faces, so these lines must follow them.
  hud._changeGameToTopDisabled = hud._changeGameToTopBlink.Filtered(theme::kDimmed);
  hud._changeGameToBottomDisabled = hud._changeGameToBottomBlink.Filtered(theme::kDimmed);
  hud.changeGameBtn = &Switch(layers.console, "GameSwitch", hud._changeGameToTopBlink, {358, -889},
                              main, &MainScript::GameBtn);
  // The disabled sprite is already dimmed; a white tint keeps it from being darkened a second
  // time.
  hud.changeGameBtn->disabledTint = kWhite;
  hud.changeGameBtn->spriteState.disabled = hud._changeGameToTopDisabled;

  constexpr Vec2 kTopSize{310, 116};
  // Both faces are kept in the HUD, though the switch is built with the second one. They share a
  // size, so either fits the same button.
  hud._changeToHalvoryTopImg =
      SwitchFace(Hue::Green, kTopSize, "LA\nHALVORIA", FigureSprite("halvoria-gorra"));
  hud._changeToSpecialAgentTopImg =
      SwitchFace(Hue::Red, kTopSize, "AGENTE\nESPECIAL", FigureSprite("agente-esposa"));
  hud.changeGameTopBtn = &Switch(layers.controls, "TopSwitch", hud._changeToSpecialAgentTopImg,
                                 {360, -528}, main, &MainScript::GameTopBtn);
  hud._changeGameTopImg = hud.changeGameTopBtn->node().Get<Image>();
  hud.changeGameTopBtn->node().SetActive(false);
}

// Returns the inactive root, to be shown or hidden whole, and the empty label for the amount.
// BuildHud calls it twice, and both panels lie at the same place.
std::pair<Node*, Label*> WonBonosPanel(Node& layer, std::string name) {
  Node& root = layer.AddChild(std::move(name), {0, 35});
  theme::Shade(root, "Shade", theme::kNight.WithAlpha(0.55f));
  theme::Rays(root, {}, 1100, theme::kBonoCyan.WithAlpha(0.7f));
  Node& panel = theme::Picture(root, "Panel", "common/panel", {}, {600, 330}).node();
  theme::Title(panel, "¡BONOS!", {0, 160}, 560);
  Node& icon = theme::Picture(panel, "Icon", "common/bono", {-155, -18}, {170, 170}).node();
  // Tilt and scale share one 0.6 second idle cycle, so the icon grows in step with its rocking.
  icon.Add<Animator>()
      .Idle(0.6f)
      .Swing(icon.rotation, -8, 8)
      .Swing(icon.localScale, {1, 1}, {1.1f, 1.1f});
  Label& count = theme::Text(panel, "Won", "", {90, -20}, {300, 170}, 140, theme::kBonoText);
  root.SetActive(false);
  return {&root, &count};
}

// ---- Holds and nudges

Sprite Hint(std::string text) {
  return Sprite::Load("hud/hint_sign")
      .WithCaption({std::move(text), theme::kWhiteText, 33, {0, 2}, {540, 86}});
}

Sprite HoldKey(std::string text) {
  return Sprite::Load("hud/key")
      .Sized({276, 130})
      .WithCaption({std::move(text), theme::kWhiteText, 40, {0, 7}, {220, 70}});
}

// Two rows of keys share the same places: a dark one on the bottom game's layer, which stays
// active, and the working one on the controls layer, which starts inactive. When the working row
// goes away the dark keys show again.
void BuildHolds(const MainLayers& layers, HUDManager& hud, MainScript& main) {
  const Sprite key = HoldKey("RETENER");
  const Sprite heldKey = HoldKey("SOLTAR").Recolored(
      {{"#6fb2ff", "#ff8a7a"}, {"#2f6fe0", "#e8323c"}, {"#1f4aa8", "#b81c28"}});
  const Sprite tape =
      Sprite::Load("hud/held_tape")
          .WithOverlay(Sprite::Load("hud/padlock"), {-94, 6}, {58, 69})
          .WithCaption({"RETENIDO", {Font::Display, {}, theme::kNight}, 29, {26, 1}, {170, 34}});
  // Dark keys fill the sockets while no holds are on offer.
  Node& idle = layers.bottomGame.AddChild("IdleHolds");
  Node& panel = layers.controls.AddChild("Holds");
  // The pairs hold references to the HUD's pointers, so assigning `toggle` and `marker` in the
  // loop fills the HUD's fields directly.
  const std::pair<ButtonToggle*&, Image*&> reels[] = {{hud.reten1Btn, hud.reten1Img},
                                                      {hud.reten2Btn, hud.reten2Img},
                                                      {hud.reten3Btn, hud.reten3Img}};
  for (int reel = 0; const auto& [toggle, marker] : reels) {
    const std::string number = std::to_string(reel + 1);
    // Reels 0, 1 and 2 give x = -300, 0 and 300.
    const Vec2 place{(reel - 1) * kReelDistance, kKeyRowY};
    theme::Picture(idle, "Key", key.Filtered({.saturation = 0.6f, .brightness = 0.45f}), place);
    toggle = &theme::SpriteWidget<ButtonToggle>(panel, "Hold" + number, key, place);
    // The blink look is also the held one, so the key must not show it while it waits.
    toggle->blink = heldKey;
    toggle->blinkWait = std::numeric_limits<float>::infinity();
    // The reels manager is dereferenced here, so it must be set before the HUD is built. The
    // handler receives the index from 0, while the node names count from 1.
    toggle->onPressed.Bind(*main._reelsManager, &ReelsManager::ReelClick, reel);
    marker = &theme::Picture(panel, "Held" + number, tape, {place.x, -240});
    marker->node().rotation = reel == 1 ? -3 : 3;
    // The marker is switched by its own enabled flag, separately from the panel, since each reel
    // is held on its own.
    marker->SetEnabled(false);
    ++reel;
  }
  const Sprite hint = Hint("RETÉN HASTA DOS RODILLOS\nY PULSA JUGAR");
  // A child of the panel, so it vanishes with it, but stored separately so that it can also be
  // hidden alone.
  hud._copyRetentionsGO = &theme::Picture(panel, "HoldsHint", hint, kHintPlace).node();
  hud._retentionsHUD = &panel;
  panel.SetActive(false);
}

void BuildNudges(Node& controls, HUDManager& hud) {
  Node& panel = controls.AddChild("Nudges");
  Node& board = theme::Picture(panel, "Board", "hud/note_board", {0, kKeyRowY - 2}).node();
  // All the notes lie on one spot, so a later one covers those before it. Index 0 carries the
  // number 1.
  for (int note = 0; note < HUDManager::kNoteCount; ++note) {
    const std::string number = std::to_string(note + 1);
    const Sprite paper = Sprite::Load("hud/note")
                             .WithCaption({number,
                                           {Font::Display, theme::kThinOutline, theme::kSirenRed},
                                           68,
                                           {-22, -8},
                                           {60, 80}});
    Image& image = theme::Picture(board, "Note" + number, paper, {0, 6});
    // Alternate tilts let the edges of the lower notes show.
    image.node().rotation = note % 2 == 0 ? 4 : -3;
    hud._advanceImgs[note] = &image;
  }
  // Entry 0 is the look the hint starts with; entry 1 waits in the HUD.
  hud._copyAdvancesSprites = {Hint("TOCA UN RODILLO\nPARA HACERLO AVANZAR"),
                              Hint("¡AVANCES EN MARCHA!")};
  hud._copyAdvancesGO =
      &theme::Picture(panel, "NudgesHint", hud._copyAdvancesSprites[0], kHintPlace).node();
  hud._advancesHUD = &panel;
  panel.SetActive(false);
}

// Index 0 is the enabled look and index 1 the dimmed one. The builders below rely on this order
// when they pick [0] to start with.
std::array<Sprite, 2> EnabledAndDisabled(const Sprite& sprite) {
  return {sprite, sprite.Filtered(theme::kDimmed)};
}

std::array<Sprite, 2> Knob(Glass glass, std::string text) {
  return EnabledAndDisabled(InGlass("hud/switch_knob", glass)
                                .WithCaption({std::move(text), theme::kWhiteText, 30, {0, 2}}));
}

// The holder at 872 and the control at -1400 inside it add up to -528, the height of the hints and
// of the top switch.
void BuildAutoNudge(Node& controls, HUDManager& hud, MainScript& main) {
  // The top view has a fixed height for the control, which puts its bottom-view height at -1400.
  Node& holder = controls.AddChild("AutoNudgeHolder", {335, 872});
  hud._autoAdvancesCartelSprites = EnabledAndDisabled(
      Sprite::Load("hud/switch_plate")
          .WithCaption({"AVANCE AUTOMÁTICO", theme::kWhiteText, 25, {0, 28}, {300, 34}}));
  auto& toggle =
      theme::ScaleWidget(holder, "AutoNudge", hud._autoAdvancesCartelSprites[0], {0, -1400});
  // A press can lock the control, which would leave it shrunk; the knob is feedback enough.
  toggle.disabledScaleSize = 1;
  // The dimmed sprites already show the locked state, so the tint must add nothing.
  toggle.thisButton()->disabledTint = kWhite;
  toggle.onPressed.Bind(main, &MainScript::CheckAutoAvances, true);
  hud.autoAvancesGO = &toggle.node();
  hud._autoAdvancesCartelImg = toggle.buttonImg();

  constexpr float kTrackY = -15;
  hud._autoAdvancesBar = &theme::Picture(toggle.node(), "Bar", "hud/cooldown_bar", {-25, kTrackY});
  hud._autoAdvancesBar->SetEnabled(false);
  // The track is shifted by minus the midpoint of the two knob positions, which puts them evenly
  // about the control's centre. If they were 20 and 80, the track would sit at -50 and the knob
  // would rest at -30 or 30.
  Node& track = toggle.node().AddChild(
      "Track", {-(HUDManager::kStripOnX + HUDManager::kStripOffX) / 2, kTrackY});
  const Vec2 off{HUDManager::kStripOffX, 0};
  hud._autoAdvancesTiraOffSprites = Knob(Glass::Red, "NO");
  hud._autoAdvancesTiraOnSprites = Knob(Glass::Green, "SÍ");
  hud._autoAdvancesTiraOffImg =
      &theme::Picture(track, "Off", hud._autoAdvancesTiraOffSprites[0], off);
  // Both knobs start at the off position, one over the other; the green one is made transparent
  // below, so the red one shows.
  hud._autoAdvancesTiraOnImg = &theme::Picture(track, "On", hud._autoAdvancesTiraOnSprites[0], off);
  hud._autoAdvancesTiraOnImg->color.a = 0;
}

}  // namespace

// The component comes first because every builder writes into it. The driver's reels manager must
// already be set, as BuildHolds dereferences it.
void BuildHud(const MainLayers& layers, MainScript& main) {
  auto& hud = layers.console.AddChild("Hud").Add<HUDManager>();
  LoadClips(hud);
  BuildPlayButton(hud.node(), hud, main);
  BuildBonosCounter(hud.node(), hud);
  BuildSwitches(layers, hud, main);
  BuildHolds(layers, hud, main);
  BuildNudges(layers.controls, hud);
  BuildAutoNudge(layers.controls, hud, main);
  // Each returned pair is split straight into the HUD's root pointer and label pointer.
  std::tie(hud._bonosHUDBot, hud._bonosHUDBotTxt) = WonBonosPanel(layers.features, "BottomBonos");
  std::tie(hud._bonosHUDTop, hud._bonosHUDTopTxt) = WonBonosPanel(layers.features, "TopBonos");
  BuildGambles(layers.features, hud, main);
  // The big win goes beside the canvas that holds the console, not inside it. The console must
  // therefore have a Canvas above it, and that canvas's node must have a parent.
  main._bigWinManager = &BuildBigWin(*layers.console.GetInParents<Canvas>()->node().parent());
}

}  // namespace zerrow
