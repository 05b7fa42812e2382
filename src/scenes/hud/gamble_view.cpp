/*
 * Builds the two gamble popups, the ladder and the double, in one holder on the HUD layer. Both
 * start from the same frame, with a shadow, a panel, blinking bulbs, a title and a pair of
 * buttons, and then add their own prizes. The builders leave pointers to roots, buttons, images,
 * labels and outcome marks in `HUDManager`, along with the lit and unlit sprites for the options.
 * The collect and gamble buttons of both popups call the same `MainScript` method and differ only
 * in the flag they pass. Marks and shadows are made in advance and hidden.
 */
#include "scenes/hud/gamble_view.h"

#include <string>
#include <tuple>

#include "hud/hud_manager.h"
#include "hud/up_or_bonus_prize.h"
#include "platform/animation/animator.h"
#include "platform/ui/layout_group.h"
#include "scenes/hud/hud_art.h"
#include "scenes/widgets.h"
#include "slot/main_script.h"

namespace zerrow {
namespace {

using hud_art::Glass;

constexpr Vec2 kStageCentre{0, 87};
constexpr Vec2 kPanelSize{1020, 1250};
constexpr float kPanelY = -40;
// The rungs drawn as plain rows; the current rung is a larger block of its own and is not counted
// here.
constexpr int kPlainRungs = 7;

Sprite Lamp(Glass glass) { return hud_art::InGlass("hud/lamp_slot", glass); }

// A lit label and its dimmed twin.
std::pair<Label*, Label*> Twins(Node& parent, const std::string& name, const std::string& text,
                                Vec2 place, Vec2 box, float fontSize,
                                const TextStyle& style = theme::kWhiteText) {
  // Both labels have the same place, box and text, so swapping which one is enabled changes the
  // look without moving anything. The dimmed one starts disabled, and whoever sets the text at run
  // time has two labels to keep in step.
  Label& dimmed = theme::Text(parent, name + "Dimmed", text, place, box, fontSize, theme::kDimText);
  dimmed.SetEnabled(false);
  return {&theme::Text(parent, name, text, place, box, fontSize, style), &dimmed};
}

// An arrow that nods the way it points.
void Pointer(Node& parent, Vec2 place, bool up) {
  Node& arrow =
      theme::Picture(parent, "Arrow", up ? "hud/arrow_up" : "hud/arrow_down", place).node();
  arrow.Add<Animator>().Idle(0.6f).Swing(arrow.localPosition.y, place.y - 5, place.y + 5);
}

// Bulbs down both sides of the frame, lit alternately.
void FrameBulbs(Node& root) {
  constexpr int kBulbsPerSide = 14;
  constexpr float kSpacing = 78;
  Node* groups[] = {&root.AddChild("EvenBulbs"), &root.AddChild("OddBulbs")};
  for (int bulb = 0; bulb < kBulbsPerSide; ++bulb) {
    // Centres the column on the panel: bulb 0 sits at -40 - 6.5 * 78 = -547 and bulb 13 at 467.
    const float y = kPanelY + (bulb - (kBulbsPerSide - 1) / 2.f) * kSpacing;
    for (const float x : {-491.f, 491.f}) {
      // Neighbours in a column go to different groups, while the two bulbs at the same height
      // share one.
      theme::Picture(*groups[bulb % 2], "Bulb", "hud/bulb", {x, y});
    }
  }
  // A single animator on the even group drives both opacities, so the groups stay exactly opposite
  // in phase.
  groups[0]
      ->Add<Animator>()
      .Idle(0.6f)
      .Swing(groups[0]->opacity, 1, 0.25f)
      .Swing(groups[1]->opacity, 0.25f, 1);
}

// Beneath an option's own pictures and texts, hidden: the gold glass that the outcome lights it
// with, in a warm glow, with sparkles on its corners.
Node* WonMark(Image& option) {
  const Vec2 size = option.node().size;
  Node& mark = option.node().AddChild("Won", {}, size);
  // Moves the mark below the siblings that are already there; otherwise its glass would cover the
  // option's icon and texts.
  mark.SetAsFirstSibling();
  theme::Glow(mark, {}, size * 2.2f, theme::kGold);
  theme::Picture(mark, "Glass", Lamp(Glass::Gold), {}, size);
  const Vec2 corners[] = {{-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}};
  for (int corner = 0; corner < 4; ++corner) {
    Node& sparkle = theme::Picture(mark, "Sparkle", "common/sparkle",
                                   corners[corner] * (size - Vec2{24, 24}), {72, 72})
                        .node();
    // Even corners swing from 0.7 to 1.2 and odd ones from 1.2 to 0.7, so adjacent sparkles grow
    // in turn.
    const float grown = corner % 2 == 0 ? 1.2f : 0.7f;
    sparkle.Add<Animator>().Idle(0.5f).Swing(sparkle.localScale, {1.9f - grown, 1.9f - grown},
                                             {grown, grown});
  }
  mark.SetActive(false);
  return &mark;
}

// Over a prize that a gamble has lost, hidden: the plate goes dark and a red cross strikes out the
// amount at `amount`.
Node* LostMark(Node& plate, Vec2 amount) {
  // Added as the last child so that it covers what is on the plate, which means calling this after
  // the plate's pictures and texts exist.
  Node& mark = plate.AddChild("Lost", {}, plate.size);
  theme::Picture(mark, "Shade", Lamp(Glass::Unlit), {}, plate.size).color.a = 0.78f;
  theme::Picture(mark, "Cross", "hud/lost_cross", amount, {170, 170});
  mark.SetActive(false);
  return &mark;
}

// `keep` decides everything about the button: true gives the green collect button on the left,
// false the red gamble button on the right. The same value is passed on to the main script.
ButtonPressed* ChoiceButton(Node& root, MainScript& main, bool keep) {
  const Sprite face = theme::ButtonSprite(keep ? theme::Hue::Green : theme::Hue::Red, {420, 140},
                                          keep ? "COBRAR" : "ARRIESGAR");
  auto& button =
      theme::SpriteWidget(root, keep ? "Collect" : "Gamble", face, {keep ? -220.f : 220.f, -552});
  button.blink = face.Filtered({.brightness = 1.15f});
  // On touch-down, so that holding the collect button can go on collecting.
  button.onPressed.Bind(main, &MainScript::PlayUpDoubleOrBonus, keep);
  return &button;
}

// The parts of a frame that the caller has to store in its own set of HUD fields.
struct Frame {
  Node* root;
  Image* shadow;
  ButtonPressed* collect;
  ButtonPressed* gamble;
};

Frame BuildFrame(Node& holder, const std::string& name, std::string title, MainScript& main) {
  // The holder is shifted by `kStageCentre`, so the negative offset puts the shadow back on the
  // layer's centre. It is a sibling of the root, not a child, so activating the root does not
  // switch it on, and it can fade by itself.
  Image& shadow = theme::Shade(holder, name + "Shadow", theme::kNight.WithAlpha(0), -kStageCentre);
  shadow.blocksTouch = true;
  shadow.SetEnabled(false);

  Node& root = holder.AddChild(name);
  theme::Panel(root, "Panel", kPanelSize, {0, kPanelY});
  FrameBulbs(root);
  theme::Title(root, std::move(title), {0, 590}, 760);
  hud_art::Sirens(root, {0, 618}, 436, 0.72f);
  root.SetActive(false);
  return {&root, &shadow, ChoiceButton(root, main, true), ChoiceButton(root, main, false)};
}

// ---- The ladder

Image* Figure(Node& parent, Vec2 place, float scale) {
  // Starts with an empty sprite; the returned pointer is what allows a figure to be put in later.
  // The 240x84 box matches the ladder sprites and is scaled as a whole.
  Image& figure = theme::Picture(parent, "Figure", Sprite(), place, {240, 84});
  figure.node().SetScale(scale);
  return &figure;
}

// A rung gets two backgrounds from the same art, full and darkened, and matching twins of its
// prize label. Its position is left to the ladder's layout group.
UpOrBonusPrize* BuildRung(Node& ladder, int index) {
  const Sprite ahead =
      Sprite::Load("hud/rung").WithOverlay(Sprite::Load("common/coin"), {340, 2}, {54, 54});
  Node& node = theme::Picture(ladder, "Rung" + std::to_string(index + 1), ahead).node();
  auto& rung = node.Add<UpOrBonusPrize>();
  rung._bgImagePrePrize = ahead;
  rung._bgImagePostPrize = ahead.Filtered({.saturation = 0.45f, .brightness = 0.45f});
  rung._prizeImage = Figure(node, {-255, 2}, 0.84f);
  std::tie(rung.prizeText, rung.prizeTextDisabled) =
      Twins(node, "Prize", "", {90, 2}, {420, 64}, 52, theme::kGoldText);
  rung.prizeText->alignment = rung.prizeTextDisabled->alignment = TextAlignment::Right;
  return &rung;
}

// The larger block for the rung in play: two options side by side above the prize in hand. It
// reads the unlit backgrounds and bono icons from `hud`, so `BuildLadder` has to set those first.
UpOrBonusPrize* BuildCurrentRung(Node& ladder, const HUDManager& hud) {
  Node& node = ladder.AddChild("Current", {}, {840, 344});
  auto& rung = node.Add<UpOrBonusPrize>();
  theme::Glow(node, {}, {1150, 520}, theme::kGold.WithAlpha(0.7f));

  rung._bonusBg = &theme::Picture(node, "Bonos", hud.upOrBonusBonosOff, {-262, 92}, {330, 156});
  Node& bonos = rung._bonusBg->node();
  rung._bonusImage =
      &theme::Picture(bonos, "Icon", hud.upOrBonusBonoSprites[0], {-96, 0}, {96, 96});
  theme::Text(bonos, "Caption", "BONOS", {48, 38}, {180, 36}, 30);
  std::tie(rung.bonusText, rung.bonusTextDisabled) =
      Twins(bonos, "Count", "", {48, -20}, {180, 72}, 62);

  rung._nextPrizeBg = &theme::Picture(node, "Next", hud.upOrBonusPrizeOff, {170, 92}, {514, 156});
  Node& next = rung._nextPrizeBg->node();
  rung._nextPrizeImage = Figure(next, {-136, 0}, 0.82f);
  theme::Text(next, "Caption", "SUBE A", {102, 38}, {250, 36}, 30);
  // On this rung the disabled prize label is the dimmed twin of the next prize; the prize in hand
  // has a single label, set in `prizeText` below.
  std::tie(rung._nextPrizeText, rung.prizeTextDisabled) =
      Twins(next, "Prize", "", {102, -20}, {256, 72}, 62);

  Node& inHand = theme::Picture(node, "InHand", Lamp(Glass::Red), {0, -96}, {850, 150}).node();
  rung._prizeImage = Figure(inHand, {-255, 0}, 1.12f);
  theme::Text(inHand, "Caption", "TU PREMIO", {140, 40}, {400, 34}, 28);
  rung.prizeText = &theme::Text(inHand, "Prize", "", {140, -17}, {480, 86}, 80, theme::kGoldText);

  rung._bonusWonMark = WonMark(*rung._bonusBg);
  rung._nextPrizeWonMark = WonMark(*rung._nextPrizeBg);
  // The position is relative to the plate, so the cross lands on the amount, which stands right of
  // the figure at x = 140.
  rung._lostMark = LostMark(inHand, {140, 0});

  Pointer(node, {-262, -4}, true);
  Pointer(node, {-20, -4}, true);
  return &rung;
}

void BuildLadder(Node& holder, HUDManager& hud, MainScript& main) {
  const Frame frame = BuildFrame(holder, "Ladder", "SUBE O BONOS", main);
  hud._upOrBonusHUD = frame.root;
  hud._upOrBonusShadow = frame.shadow;
  hud._upOrBonusCobrarBtn = frame.collect;
  hud._upOrBonusArriesgarBtn = frame.gamble;

  const Sprite bono = Sprite::Load("common/bono");
  // Index 0 is the dimmed icon and index 1 the lit one; the current rung starts with index 0.
  hud.upOrBonusBonoSprites = {bono.Filtered(theme::kDimmed), bono};
  hud.upOrBonusPrizeOn = Lamp(Glass::Green);
  hud.upOrBonusBonosOn = Lamp(Glass::Cyan);
  // Both options look the same while unlit and differ only once lit, green for the prize and cyan
  // for the bonos.
  hud.upOrBonusPrizeOff = hud.upOrBonusBonosOff = Lamp(Glass::Unlit).Filtered(theme::kPressed);

  constexpr float kLadderY = 20;
  for (const float x : {-424.f, 424.f}) {
    theme::Picture(*frame.root, "Rail", "hud/rail", {x, kLadderY}, {40, 1010});
  }
  Node& ladder = frame.root->AddChild("Rungs", {0, kLadderY});
  ladder.Add<LayoutGroup>(LayoutGroup::Axis::Column, 1);
  // Rungs are appended in index order, so position i in the HUD's list is the node "Rung" followed
  // by i + 1.
  for (int index = 0; index < kPlainRungs; ++index) {
    hud._upOrBonusPrizes.push_back(BuildRung(ladder, index));
  }
  // Added to the same column after the plain rungs, so the layout group places it after them.
  hud._upOrBonusActualPrize = BuildCurrentRung(ladder, hud);
  hud._upOrBonusPanel = &ladder;
}

// ---- The double

// A captioned amount on `ground`, with a picture at its left end.
Label* Amount(Node& ground, std::string caption, std::string_view art, float fontSize) {
  // Positions follow the width of the ground: on an 860 wide plate the icon sits at x = -335 and
  // the text box is 500 wide, on a 780 wide one at -295 and 420. A ground of 360 or less would
  // leave no room for text.
  const float iconX = 95 - ground.size.x / 2;
  const Vec2 box{ground.size.x - 360, fontSize + 8};
  theme::Picture(ground, "Icon", art, {iconX, 2}, {124, 124});
  theme::Text(ground, "Caption", std::move(caption), {0, ground.size.y / 2 - 42}, {box.x, 36}, 30);
  return &theme::Text(ground, "Value", "", {0, -22}, box, fontSize, theme::kGoldText);
}

// Each pair holds the lit label first and its dimmed twin second, the order in which `std::tie`
// unpacks them below.
struct Slot {
  Image* image;
  std::pair<Label*, Label*> title;
  std::pair<Label*, Label*> value;
};

Slot BuildSlot(Node& root, std::string name, const std::string& title, const Sprite& icon,
               float x) {
  Image& image = theme::Picture(root, std::move(name), Lamp(Glass::Unlit), {x, -98}, {420, 330});
  theme::Picture(image.node(), "Icon", icon, {0, 8},
                 icon.nativeSize() * (132 / icon.nativeSize().y));
  // Parented to the root, above the slot, and drawn in a little towards the centre: x = 220 gives
  // 176.
  Pointer(root, {x * 0.8f, 92}, false);
  return {&image, Twins(image.node(), "Title", title, {0, 112}, {340, 58}, 50),
          Twins(image.node(), "Value", "", {0, -102}, {360, 80}, 72)};
}

void BuildDouble(Node& holder, HUDManager& hud, MainScript& main) {
  const Frame frame = BuildFrame(holder, "Double", "DOBLE O BONOS", main);
  Node& root = *frame.root;
  hud._doubleOrBonusHUD = &root;
  hud._doubleOrBonusShadow = frame.shadow;
  hud._doubleOrBonusCobrarBtn = frame.collect;
  hud._doubleOrBonusArriesgarBtn = frame.gamble;
  hud._doubleHuecoSprite1 = Lamp(Glass::Green);
  hud._doubleHuecoSprite2 = Lamp(Glass::Unlit).Filtered(theme::kPressed);

  hud._doublePrizeText = Amount(theme::Plate(root, "Remaining", {860, 160}, {0, 422}), "POR JUGAR",
                                "hud/loot_bag", 70);
  theme::Glow(root, {0, 205}, {1100, 420}, theme::kGold.WithAlpha(0.6f));
  Node& inPlay = theme::Picture(root, "InPlay", Lamp(Glass::Red), {0, 208}, {780, 180}).node();
  hud._doublePlayingPrizeText = Amount(inPlay, "EN JUEGO", "common/coin", 92);
  // Called after `Amount`, so the shade and the cross cover the icon, caption and value; y = -10
  // is near the value's own -22.
  hud._doubleLostMark = LostMark(inPlay, {0, -10});
  Pointer(root, {0, 322}, false);

  // The slots lie at x = -220 and 220, in line with the collect and gamble buttons.
  const Slot bonos = BuildSlot(root, "BonosSlot", "BONOS", Sprite::Load("common/bono"), -220);
  hud._doubleHuecoStarsImg = bonos.image;
  std::tie(hud._doubleHuecoStarsTitle, hud._doubleHuecoStarsTitleDisabled) = bonos.title;
  std::tie(hud._doubleBonusPrizeText, hud._doubleBonusPrizeTextDisabled) = bonos.value;
  // The mark takes the size of the slot's image and slips in beneath the icon and labels that
  // `BuildSlot` has added.
  hud._doubleBonusWonMark = WonMark(*bonos.image);
  const Slot coins = BuildSlot(root, "DoubleSlot", "DOBLE", Sprite::Load("hud/coin_stacks"), 220);
  hud._doubleHuecoDoblaImg = coins.image;
  std::tie(hud._doubleHuecoDoblaTitle, hud._doubleHuecoDoblaTitleDisabled) = coins.title;
  std::tie(hud._doubleCoinsPrizeText, hud._doubleCoinsPrizeTextDisabled) = coins.value;
  hud._doubleCoinsWonMark = WonMark(*coins.image);

  hud._doubleAccumulatedPrizeText =
      Amount(theme::Plate(root, "Total", {860, 160}, {0, -354}), "COBRADO", "hud/safe", 70);
  theme::WithUnlitZero(*hud._doublePrizeText);
  theme::WithUnlitZero(*hud._doubleAccumulatedPrizeText);
  theme::Text(root, "Tip", "Mantén pulsado COBRAR para cobrarlo todo", {0, -458}, {860, 40}, 32,
              theme::kBodyText);
}

}  // namespace

void BuildGambles(Node& layer, HUDManager& hud, MainScript& main) {
  // The two popup colours differ only in alpha, so a fade between them changes the darkness and
  // not the hue. The shadows are built with the transparent one.
  hud._tPopupColorIn = theme::kNight.WithAlpha(0.8f);
  hud._tPopupColorOut = theme::kNight.WithAlpha(0);
  hud._tHUDColorIn = {0.7f, 0.7f, 0.75f, 1};
  hud._popupDeploymentTime = 0.5f;
  Node& holder = layer.AddChild("Gambles", kStageCentre);
  BuildLadder(holder, hud, main);
  BuildDouble(holder, hud, main);
}

}  // namespace zerrow
