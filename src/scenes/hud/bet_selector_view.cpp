/*
 * Builds the bet selector: an opener button that shows the current bet, a hint, and a row of nine
 * bet keys that unfolds beside a marker for the chosen bet. The parts are handed as pointers to
 * `ComboManager`, which receives the clicks, and to `BetManager`, which gets the labels and
 * buttons of the keys along with their text styles and sounds. The animations report back through
 * a `ComboAnimation` relay on the row's window. Order matters, because the opening animation goes
 * through the keys already collected in `combo.toggles`.
 */
#include <string>

#include "hud/bet_manager.h"
#include "hud/combo_manager.h"
#include "platform/animation/animator.h"
#include "platform/ui/layout_group.h"
#include "scenes/hud/meters_view.h"
#include "scenes/theme.h"

namespace zerrow {
namespace {

constexpr int kBetCount = 9;
constexpr Vec2 kRowPosition{0, -657};
constexpr Vec2 kRowSize{1080, 150};  // with room for the marker's glow
constexpr Vec2 kOpenerPosition{-358, -835};
constexpr float kFoldSeconds = 0.25f;

// The buttons are squeezed so that all nine fit across the screen. Their art is drawn for it, and
// their lettering is stretched back.
constexpr Vec2 kRowScale{0.71f, 1.21f};
// Measured inside the squeezed strip, so on screen it is 620 * 0.71, about 440 units either side
// of the centre.
constexpr float kMarkerReach = 620;

// The bets take their colours from `BetManager`; the narrow face leaves room for "50.000".
constexpr TextStyle kKeyText{Font::Bold, theme::kOutline};

Label& KeyText(Node& face, std::string name, float y, float fontSize) {
  return theme::Text(face, std::move(name), "", {0, y}, {94, 44}, fontSize, kKeyText);
}

// Appends the key to the lists of both managers. Keys must be built in index order, so that entry
// i of each list belongs to the key whose click sends i.
void BuildKey(Node& row, int index, ComboManager& combo, BetManager& bets) {
  const Sprite sprite = Sprite::Load("meters/bet_key");
  Button& key = theme::PictureButton(row, "Bet" + std::to_string(index), sprite, {});
  // The disabled look comes from the filtered sprite on the next line, so the tint is set to white
  // to add no colour of its own.
  key.disabledTint = kWhite;
  key.spriteState.disabled = sprite.Filtered(theme::kDimmed);
  key.onClick.Bind(combo, &ComboManager::PressBet, index);
  combo.toggles.push_back(&key.node());

  Node& face = key.node().AddChild("Face", {0, 3});
  // The inverse of the row's scale, about 1.41 by 0.83, so that the two cancel out and the
  // lettering keeps its proportions.
  face.localScale = {1 / kRowScale.x, 1 / kRowScale.y};
  bets._betBtns.push_back(&key);
  // Three labels share the face: one centred amount, or a higher amount with the bonos beneath it.
  // All start empty.
  bets._betTexts.push_back(&KeyText(face, "Coins", 0, 42));
  bets._betTextsTop.push_back(&KeyText(face, "TopCoins", 13, 40));
  bets._betBonosTexts.push_back(&KeyText(face, "Bonos", -21, 32));
}

// The marker and its stops are children of the strip and not of "Keys", so the layout group there
// does not arrange them among the buttons.
void BuildMarker(Node& strip, ComboManager& combo) {
  combo._selectedBetScript = &strip.AddChild("Marker");
  combo._selectedBetChild =
      &theme::Picture(*combo._selectedBetScript, "Highlight", "meters/bet_marker").node();
  combo.leftTope = &strip.AddChild("LeftStop", {-kMarkerReach, 0});
  combo.rightTope = &strip.AddChild("RightStop", {kMarkerReach, 0});
  // The right edge of the row in the strip's own units: 1080 / 0.71 / 2 is about 761, which the
  // scale turns back into 540.
  combo._openerPos = &strip.AddChild("End", {kRowSize.x / kRowScale.x / 2, 0});
}

// The keys pop up one after another.
void AnimateFirstOpening(Node& row, ComboAnimation& relay, ComboManager& combo) {
  constexpr float kStagger = 0.04f;
  constexpr float kPopSeconds = 0.25f;
  combo._buttonsAnimation = &row.Add<Animator>();
  // The state has to outlast the last key, which starts at 8 * 0.04 = 0.32 s and ends at 0.57 s;
  // the length here comes to 0.61 s.
  AnimatorState& state =
      combo._buttonsAnimation->AddState("OpenComboFirst", kBetCount * kStagger + kPopSeconds);
  float start = 0;
  for (Node* key : combo.toggles) {
    // Hides every key at once on entry. Without this, a later key would show at full size until
    // its own start time came.
    state.OnEnter([key] { key->SetScale(0); });
    state.Animate(key->localScale, {0, 0}, {1, 1}, {start, start + kPopSeconds, Ease::OutBack});
    start += kStagger;
  }
  state.OnEnd([&relay] { relay.SetFirstOpeningEnd(); });
}

// A window that widens from the opener's side uncovers the row.
void BuildRow(ComboManager& combo, BetManager& bets) {
  // Placed at the row's left edge, x = -540, and given a pivot on its left side, so a change of
  // width moves only the right edge.
  Node& window = combo.node().AddChild("Row", kRowPosition - Vec2{kRowSize.x / 2, 0});
  window.size.y = kRowSize.y;
  window.pivot = {-0.5f, 0};
  window.Add<Mask>();

  // Anchored to the window's fixed left edge and shifted by half a row, so the keys stand still
  // while the mask widens over them.
  Node& strip = theme::Anchored(window, "Strip", {-0.5f, 0}, {kRowSize.x / 2, 0});
  strip.localScale = kRowScale;
  Node& keys = strip.AddChild("Keys");
  keys.Add<LayoutGroup>(LayoutGroup::Axis::Row);
  for (int i = 0; i < kBetCount; ++i) BuildKey(keys, i, combo, bets);
  BuildMarker(strip, combo);

  auto& relay = window.Add<ComboAnimation>();
  relay._comboManager = &combo;
  // Needs `combo.toggles` complete, so it comes after the loop that builds the keys.
  AnimateFirstOpening(keys, relay, combo);

  // The marker only finds its button once the drop-down is open, so it comes last.
  float& markerOpacity = combo._selectedBetScript->opacity;
  combo._maskAnimator = &window.Add<Animator>();
  combo._maskAnimator->AddState("OpenButtons", kFoldSeconds + 0.2f)
      .OnEnter([&markerOpacity] { markerOpacity = 0; })
      .AnimateTo(window.size.x, kRowSize.x, {0, kFoldSeconds})
      .Animate(markerOpacity, 0, 1, {kFoldSeconds + 0.05f});
  combo._maskAnimator->AddState("CloseButtons", kFoldSeconds)
      .AnimateTo(window.size.x, 0)
      .OnEnd([&relay] { relay.SetAnimEnd(); });
}

void BuildOpener(ComboManager& combo) {
  const Sprite face = theme::ButtonSprite(theme::Hue::Blue, {330, 210});
  Button& opener = theme::PictureButton(combo.node(), "Opener", face, kOpenerPosition);
  opener.onClick.Bind(combo, &ComboManager::OpenCombo);
  Node& plate = opener.node();
  theme::Text(plate, "Title", "APUESTA", {-24, 58}, {200, 48}, 40);

  Node& display = theme::Inset(plate, "Display", {290, 96}, {0, -18});
  combo._betDisplayTextMesh = &theme::Text(display, "Bet", "", {}, {70, 76}, 64, theme::kGoldText);
  Label& bonos = theme::Text(display, "Bonos", "", {}, {110, 76}, 54, theme::kBonoText);
  bonos.alignment = TextAlignment::Left;
  bonos.margin.right = -24;
  combo._betDisplayBonosTextMesh = &bonos;

  Node& arrow = theme::Picture(plate, "Arrow", "common/icon_arrow", {106, 58}, {48, 48}).node();
  arrow.rotation = 90;
  combo._openButtonAnimator = &plate.Add<Animator>();
  // Both states run from wherever the arrow is, so a reversal halfway does not make it jump.
  combo._openButtonAnimator->AddState("Open", kFoldSeconds).AnimateTo(arrow.rotation, -90);
  combo._openButtonAnimator->AddState("Close", kFoldSeconds).AnimateTo(arrow.rotation, 90);
}

Node& BuildOpenHint(Node& parent) {
  Node& hint = theme::Plate(parent, "OpenHint", {1040, 100}, kRowPosition);
  hint.SetActive(false);
  theme::Text(hint, "Text", "Toca APUESTA para cargar la batería", {110, 0}, {740, 60}, 46,
              theme::kGoldText);
  Node& arrow =
      theme::Picture(hint, "Arrow", "common/icon_arrow", {kOpenerPosition.x, 0}, {110, 110}).node();
  arrow.rotation = -90;
  hint.Add<Animator>().Idle(0.7f).Swing(arrow.localPosition.y, 6, -36);
  return hint;
}

}  // namespace

void BuildBetSelector(ComboManager& combo, BetManager& bets) {
  BuildOpener(combo);
  combo._openHint = &BuildOpenHint(combo.node());
  BuildRow(combo, bets);

  // Ordered from low to high.
  bets._betAudios = {AudioClip::Load("meters/bet_low"), AudioClip::Load("meters/bet_middle"),
                     AudioClip::Load("meters/bet_high")};
  bets._cambioAudio = AudioClip::Load("meters/bet_lowered");
  constexpr ColorGradient kDull{Color::Hex(0xa9b5d1), Color::Hex(0x7787ad)};
  bets._tmpMonedasOn = {Font::Bold, theme::kOutline, theme::kGoldGradient};
  bets._tmpBonosOn = {Font::Bold, theme::kOutline, theme::kBonoGradient};
  bets._tmpMonedasOff = bets._tmpBonosOff = {Font::Bold, theme::kThinOutline, kDull};
}

}  // namespace zerrow
