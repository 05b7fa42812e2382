/*
 * Builds a scene with a donut box that opens and six donuts to choose from. The tray, donuts and
 * price plates are painted into each frame of the box, while the values, icons, marks and dimming
 * that the game changes are separate nodes laid over them. Both sides take their places from
 * DonutPosition, so picture and nodes agree once the box rests at its open position. The container
 * for those nodes must exist before the prizes and the enlarged pick are built, and the pick comes
 * last to be drawn over the donuts.
 */
#include <array>
#include <tuple>
#include <utility>

#include "minigames/durozi_roscas_manager.h"
#include "scenes/figures.h"
#include "scenes/minigames/minigame_scenes.h"
#include "scenes/minigames/minigame_view.h"
#include "scenes/theme.h"

namespace zerrow {
namespace {

// Three shades of icing, as they replace the shades in the drawing, and the name of the art laid
// on top.
struct Flavour {
  const char* light;
  const char* icing;
  const char* dark;
  const char* topping;
};

// The drawing is iced in the first one's colours.
constexpr std::array<Flavour, 6> kFlavours{{
    {"#ffc2dd", "#ff7ab4", "#d9438a", "sprinkles"},
    {"#a8683c", "#6e3a1c", "#45200e", "drizzle"},
    {"#c4f3ff", "#5fd0f5", "#2a93cf", "pearls"},
    {"#fff6b0", "#ffdd4a", "#e8a81c", "drizzle"},
    {"#e2c4ff", "#b07af0", "#7c45c4", "pearls"},
    {"#ffffff", "#fff3e0", "#e3c9a6", "sprinkles"},
}};

// From the centre of the box's frames.
constexpr Vec2 kBoxSize{1060, 1400};
constexpr Vec2 kTrayCentre{0, -270};
constexpr float kHingeY = 150;
constexpr Vec2 kPriceOffset{0, -140};  // from its donut

// Where the game rests the open box, and where that is on screen.
constexpr Vec2 kOpenBoxPosition{-37, -460};
// The counter is shifted by the difference, {37, 490}. The open box and the prizes, both at {-37,
// -460} within it, then come out at {0, 30}.
constexpr Vec2 kBoxOnScreen{0, 30};

Sprite Art(const std::string& name) { return Sprite::Load("minigames/donuts/" + name); }

Vec2 DonutPosition(int donut) {
  // Three to a row, the upper row first. Donut 4 is in row 1, column 1, which gives {0, -270 + 238
  // - 362} = {0, -394}.
  const int row = donut / 3;
  return kTrayCentre + Vec2{308.f * (donut % 3 - 1), 238 - 362.f * row};
}

Sprite FullTray() {
  const Flavour& drawn = kFlavours.front();
  Sprite tray = Sprite::Blank(kBoxSize).WithOverlay(Art("tray"), kTrayCentre);
  for (int donut = 0; donut < std::ssize(kFlavours); ++donut) {
    const Flavour& flavour = kFlavours[donut];
    // Each shade is swapped for its counterpart, so the first flavour comes out as drawn. The
    // topping is added after the recolouring and keeps its own colours.
    const Sprite iced = Art("donut").Recolored(
        {{drawn.light, flavour.light}, {drawn.icing, flavour.icing}, {drawn.dark, flavour.dark}});
    tray = tray.WithOverlay(iced.WithOverlay(Art(flavour.topping)), DonutPosition(donut))
               .WithOverlay(Art("price"), DonutPosition(donut) + kPriceOffset);
  }
  return tray;
}

std::vector<Sprite> BoxFrames() {
  const Sprite tray = FullTray();
  const Sprite donut = Art("donut").WithOverlay(Art("sprinkles"));
  const Sprite outside = Art("lid")
                             .WithOverlay(donut, {0, 80}, {380, 380})
                             .WithCaption({"ROSCAS", theme::kWhiteText, 130, {0, -200}});
  const Sprite inside = Art("lid_inside")
                            .WithOverlay(Sprite::Load("common/officer"), {-270, 6}, {300, 420})
                            .WithCaption({"¡RECIÉN", theme::kWhiteText, 96, {150, 66}})
                            .WithCaption({"HECHAS!", theme::kWhiteText, 96, {150, -46}});

  // How far above the hinge the lid's edge is.
  std::vector<Sprite> frames;
  // A negative reach shows the outside of the lid, a positive one the inside. At -790 the lid runs
  // from the hinge at 150 down to -640, over all the donuts; at 510 it runs up to 660, within the
  // frame's top at 700.
  for (const float reach : {-790.f, -600.f, -260.f, 250.f, 510.f}) {
    frames.push_back(tray.WithOverlay(reach < 0 ? outside : inside, {0, kHingeY + reach / 2},
                                      {1030, std::abs(reach)}));
  }
  return frames;
}

// A price's value and icon, around the middle of its plate, at `scale` times a donut's own.
std::pair<Label*, Image*> PriceParts(Node& parent, Vec2 middle, float scale) {
  // Only the distances from the middle are scaled, not the middle itself. At 1.5 the value sits 42
  // to the right in size 84, and the icon is 120 to the left and 84 wide.
  Label& value = theme::Text(parent, "Value", "", middle + Vec2{28, 0} * scale,
                             Vec2{150, 60} * scale, 56 * scale);
  Image& icon =
      parent.AddChild("Icon", middle + Vec2{-80, 0} * scale, Vec2{56, 56} * scale).Add<Image>();
  return {&value, &icon};
}

// The donut itself is part of the box's frames; this is what lies over it.
void BuildPrize(DuroziRoscasManager& game, int donut) {
  Node& view = theme::Picture(*game.itemsContainer, "Donut" + std::to_string(donut),
                              Art("highlight"), DonutPosition(donut))
                   .node();
  game.items.push_back(&view.Add<SingleItem>());
  // Only the icon is kept in a list; the label stays in the tree under the name "Value". The price
  // plate beneath them is already part of the box's picture.
  game.itemsIcon.push_back(PriceParts(view, kPriceOffset, 1).second);
  Node& mark = view.AddChild("Mark", {92, 88});
  mark.SetScale(1.3f);
  game.itemsPrint.push_back(&mark.Add<Image>());
  // Added last, so that it also covers the price and the mark when it is switched on.
  game.itemsDim.push_back(&theme::Picture(view, "Dim", Art("dim")));
  game.itemsDim.back()->SetEnabled(false);
}

// Half as large again as a donut's price, and lit, over the donuts.
void BuildPick(DuroziRoscasManager& game) {
  constexpr float kGrowth = 1.5f;
  constexpr Vec2 kPlate{340, 126};
  // A blank of one pixel, so all there is to see is the glow and the plate below it. Both are
  // offset like a price, which puts them over a donut's price when this node is at that donut.
  game.pickPrize = &theme::Picture(*game.itemsContainer, "Pick", Sprite::Blank({1, 1}));
  game.pickPrize->includesChildren = true;
  game.pickPrize->SetEnabled(false);
  Node& pick = game.pickPrize->node();
  theme::Glow(pick, kPriceOffset, kPlate + Vec2{150, 110}, theme::kGold.WithAlpha(0.7f));
  // The parts are children of the plate, so their middle is simply its centre.
  std::tie(game.pickValue, game.pickIcon) =
      PriceParts(theme::Plate(pick, "Plate", kPlate, kPriceOffset), {}, kGrowth);
}

void LoadSounds(DuroziRoscasManager& game) {
  game._ac_v_EligeUnaRosca = AudioClip::Load("donuts/voice_start");
  game._ac_v_Mmmm = AudioClip::Load("donuts/voice_yum");
  game._ac_t_RosquillasLoop = AudioClip::Load("donuts/loop");
  game._ac_t_RosquillasLoopFin = AudioClip::Load("donuts/loop_end");
}

}  // namespace

void BuildDonutsScene(Node& root) {
  Node& layer = theme::Layer(root, "Donuts");
  auto& game = layer.Add<DuroziRoscasManager>();
  theme::Background(layer, "minigames/donuts/diner");

  Node& counter = layer.AddChild("Counter", kBoxOnScreen - kOpenBoxPosition);
  game.DuroziRoscasBox = &counter.AddChild("Box").Add<Image>();
  game.DuroziRoscasBoxSprites = BoxFrames();
  game.itemsContainer = &counter.AddChild("Prizes", kOpenBoxPosition);
  for (int donut = 0; donut < std::ssize(kFlavours); ++donut) BuildPrize(game, donut);
  BuildPick(game);
  game.FootprintSprite = FigureSprite("pisada");
  game.FingerprintSprite = FigureSprite("huella");

  theme::MinigameHeading(layer, game, "LA HORA DE LA ROSCA", "¡PULSA STOP Y ELIGE UNA ROSCA!");
  theme::StopButton(layer, game, {0, -810});
  LoadSounds(game);
}

}  // namespace zerrow
