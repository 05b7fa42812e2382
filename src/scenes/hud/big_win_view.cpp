/*
 * Builds the big win overlay: a night backdrop with searchlights, a coin fountain, a treasure,
 * confetti, a title and the reward plate. Everything visible in the show hangs from one node that
 * starts inactive, and two animator states switch it on and off. `BigWinManager` holds the canvas,
 * background, title and reward label, and the bool parameter named by `kEnterParameter` chooses
 * between the states. Pictures are added from back to front.
 */
#include "scenes/hud/big_win_view.h"

#include "hud/big_win_manager.h"
#include "platform/ui/particle_system.h"
#include "scenes/hud/hud_art.h"

namespace zerrow {
namespace {

constexpr int kSortingOrder = 12;
constexpr Vec2 kRewardPlace{0, -130};
// Both the resting height of the treasure and the reference for the fountain and glow around it,
// so they move together when this changes.
constexpr float kTreasureY = -560;

// Two searchlights, red and blue, that sweep up from the bottom corners.
void Searchlights(Node& show) {
  const Sprite red = Sprite::Load("hud/beam");
  for (const float side : {-1.f, 1.f}) {
    const Sprite light = side < 0 ? red : red.Recolored({{"#ff4550", "#3aa0ff"}});
    Node& beam = theme::Picture(show, "Beam", light, {side * 520, -1050}, {2600, 900}).node();
    // Pivots at the lamp end, so the beam turns about its corner and not about its middle.
    beam.pivot = {-0.5f, 0};
    // The two beams mirror each other around the vertical: the left one swings between 96 and 48
    // degrees, the right one between 84 and 132.
    beam.Add<Animator>().Idle(2.4f).Swing(beam.rotation, 90 - side * 6, 90 + side * 42);
  }
}

ParticleSystem& CoinFountain(Node& show) {
  auto& coins = show.AddChild("Coins", {0, kTreasureY + 90}, {260, 20}).Add<ParticleSystem>();
  coins.frames = {Sprite::Load("common/coin")};
  coins.emissionRate = 36;
  coins.startLifetime = 2.4f;
  coins.startSpeed = 2150;
  coins.spread = 24;
  coins.startSize = 104;
  coins.variation = 0.4f;
  coins.gravity = 1900;
  coins.spin = 300;
  coins.fadeOut = 0.15f;
  return coins;
}

ParticleSystem& Confetti(Node& show) {
  // Anchored to the top edge and as wide as the background, so the confetti falls in from above
  // across the whole picture.
  Node& sky = theme::Anchored(show, "Confetti", {0, 0.5f});
  sky.size = {theme::kBackgroundSize.x, 10};
  auto& confetti = sky.Add<ParticleSystem>();
  confetti.frames = {Sprite::Load("hud/confetti")};
  confetti.colors = {theme::kGold, theme::kSirenRed, theme::kGreen, theme::kBonoCyan, kWhite};
  confetti.emissionRate = 40;
  confetti.startLifetime = 3.6f;
  confetti.startSpeed = 520;
  confetti.direction = -90;
  confetti.spread = 25;
  confetti.startSize = 42;
  confetti.variation = 0.45f;
  confetti.gravity = 90;
  confetti.spin = 420;
  confetti.fadeOut = 0.2f;
  return confetti;
}

Node& Title(Node& show) {
  Node& title = show.AddChild("Title");
  Node& crest = theme::Picture(title, "Crest", "hud/crest", {0, -30}).node();
  hud_art::Sirens(crest, {0, 285}, 215, 0.9f);
  // Parented to the crest like the sirens, ribbon and words, so that the breathing animation below
  // scales them all together.
  theme::Picture(crest, "Star", "common/star", {0, 262}, {170, 170});
  constexpr TextMaterial kHeavy{0.1f, Color::Hex(0x5a0a14), 0.08f};
  theme::Text(crest, "First", "¡GRAN", {0, 85}, {480, 170}, 150,
              {Font::Display, theme::kOutline, kWhite});
  Node& ribbon = theme::Picture(crest, "Ribbon", "common/ribbon", {0, -110}, {600, 140}).node();
  ribbon.SetScale(1.65f);
  theme::Text(crest, "Second", "PREMIO!", {0, -88}, {720, 170}, 136,
              {Font::Display, kHeavy, kWhite, theme::kGoldGradient});
  theme::Breathe(crest, 1, 1.045f);
  return title;
}

}  // namespace

BigWinManager& BuildBigWin(Node& sceneRoot) {
  Node& layer = theme::Layer(sceneRoot, "BigWin", kSortingOrder);
  auto& bigWin = layer.Add<BigWinManager>();
  bigWin._bigWinCanvas = layer.Get<Canvas>();
  // The canvas and the show are switched separately: the animator states below touch only the show
  // and never enable the canvas.
  bigWin._bigWinCanvas->SetEnabled(false);
  bigWin._background = &theme::Dimmer(layer, "Background", 0);

  Node& show = theme::Stretched(layer, "Show");
  theme::Dimmer(show, "Night", 0).color = Color::Hex(0x0d1a5c, 0.86f);
  theme::Glow(show, kRewardPlace, {2600, 2900}, Color::Hex(0x2f7bff));
  theme::Rays(show, kRewardPlace, 2500, theme::kBonoCyan.WithAlpha(0.6f));
  Searchlights(show);
  theme::Glow(show, {0, kTreasureY + 60}, {1500, 1100});
  // Added before the treasure, so the coins rise from behind it.
  ParticleSystem& coins = CoinFountain(show);
  Node& treasure = theme::Picture(show, "Treasure", "hud/treasure", {0, kTreasureY}).node();
  ParticleSystem& confetti = Confetti(show);
  bigWin._bigWinTitle = &Title(show);
  Node& plate = theme::Plate(show, "Plate", {940, 230}, kRewardPlace);
  bigWin._rewardText = &theme::Text(plate, "Reward", "", {}, {720, 180}, 160, theme::kGoldText);
  // Comes after the whole show is built; the "Enter" state is what activates it.
  show.SetActive(false);

  auto& animator = layer.Add<Animator>();
  animator.AddState("Enter", 0.7f)
      .OnEnter([&show, &coins, &confetti] {
        // Activates the show before its particles are played.
        show.SetActive(true);
        for (ParticleSystem* particles : {&coins, &confetti}) {
          // Removes particles left over from an earlier win, so each show begins with an empty
          // sky.
          particles->Clear();
          particles->Play();
        }
      })
      .Animate(show.opacity, 0, 1, {.end = 0.3f})
      .Animate(plate.localScale, {0, 0}, {1, 1}, {.end = 0.5f, .ease = Ease::OutBack})
      .Animate(treasure.localPosition.y, -1550, kTreasureY, {.ease = Ease::OutBack});
  // The show stays active until the fade is over; deactivating it sooner would cut the fade off.
  animator.AddState("Leave", 0.6f).AnimateTo(show.opacity, 0).OnEnd([&show] {
    show.SetActive(false);
  });
  // One parameter drives both directions, so setting it back to false is enough to dismiss the
  // show.
  animator.OnBool(BigWinManager::kEnterParameter, true, "Enter");
  animator.OnBool(BigWinManager::kEnterParameter, false, "Leave");
  return bigWin;
}

}  // namespace zerrow
