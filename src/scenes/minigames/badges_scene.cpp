/*
 * Assembles a scene with a box, whose hinged lid is drawn as a series of ready-made frames, and
 * four badges on a table that can each be picked. The frames are composed once here and handed to
 * the manager, along with pointers to the nodes it works on. The badge lists are filled in step,
 * so one index finds a badge's item, picture and button, and that index is also what its button
 * passes on. The turning frames must be stored before the first badge is built, because each badge
 * takes its picture from the first of them.
 */
#include <array>

#include "minigames/insignias_manager.h"
#include "scenes/minigames/minigame_scenes.h"
#include "scenes/minigames/minigame_view.h"
#include "scenes/theme.h"

namespace zerrow {
namespace {

// By badge: how it lies in the box.
constexpr std::array kTilts{50.f, -35.f, 40.f, -55.f};
constexpr float kBadgeSpacing = 260;
constexpr Vec2 kBadgeSize{284, 284};

constexpr Vec2 kBoxSize{1080, 1100};
constexpr float kLidWidth = 1060;
constexpr float kHingeY = 70;

Sprite Art(const std::string& name) { return Sprite::Load("minigames/badges/" + name); }

// The lid's edge is `reach` above the hinge; below it, the lid shows its outside.
Sprite BoxFrame(float reach, float glow) {
  const Sprite box = Sprite::Blank(kBoxSize).WithOverlay(Art("case"), {0, kHingeY - 215});
  const Sprite lid = Art(reach < 0 ? "lid" : "lid_lining")
                         .WithOverlay(Sprite::Load("common/star"), {}, {150, 150});
  // The lid spans from the hinge to its edge, so its centre is half way between them. A reach of
  // -350 puts the centre at 70 - 175 = -105 and the lid from 70 down to -280; a reach of 400 takes
  // it up to 470, still inside the frame's top at 550.
  const Vec2 lidCentre{0, kHingeY + reach / 2};
  const Vec2 lidSize{kLidWidth, std::abs(reach)};
  // Glow has no effect while the lid is below the hinge.
  if (reach < 0) return box.WithOverlay(lid, lidCentre, lidSize);
  const Sprite open = box.WithOverlay(lid, lidCentre, lidSize);
  return glow > 0 ? open.WithOverlay(Art("gleam"), {0, kHingeY - 150}, {1060, 620 * glow}) : open;
}

void BuildBox(Node& layer, InsigniasManager& game) {
  game.boxes = &theme::Picture(layer, "Box", BoxFrame(-350, 0), {0, 150});
  // From nearly shut to wide open. The last frame has the same reach as the empty box below, so
  // swapping those two changes only the gleam.
  game.boxesOpen = {BoxFrame(-270, 0), BoxFrame(-120, 0), BoxFrame(130, 0.6f), BoxFrame(300, 0.8f),
                    BoxFrame(400, 1)};
  game.boxesEmpty = BoxFrame(400, 0);
}

// The star side narrows to an edge, and the engraved side widens from it.
std::vector<Sprite> TurningFrames() {
  const Sprite star = Sprite::Load("common/police_badge");
  const Sprite engraved = Art("reverse");
  const auto narrowed = [](const Sprite& side, float share) {
    return side.Sized({kBadgeSize.x * share, kBadgeSize.y});
  };
  // Only the width changes: 284, 184.6 and 56.8 for the star, then 85.2, 213 and 284 for the back.
  // The full star has to stay first, since the badges start from it.
  return {narrowed(star, 1),        narrowed(star, 0.65f),     narrowed(star, 0.2f),
          narrowed(engraved, 0.3f), narrowed(engraved, 0.75f), narrowed(engraved, 1)};
}

// The badge's own image is its highlight, which shows as a rim around the smaller picture.
void BuildBadge(Node& table, InsigniasManager& game, int index) {
  const Sprite& faceDown = game.itemRot.front();
  // Subtracting 1.5 centres four badges, at x -390, -130, 130 and 390. Another tilt would add a
  // badge and need a new middle.
  const Vec2 position{kBadgeSpacing * (index - 1.5f), 220};
  Node& badge = theme::Picture(table, "Badge" + std::to_string(index),
                               faceDown.Filtered({.whiten = 1}), position)
                    .node();
  badge.Get<Image>()->color = theme::kGoldLight;
  badge.rotation = kTilts[index];
  badge.SetScale(0.9f);
  game.items.push_back(&badge.Add<SingleItem>());

  Image& picture = theme::Picture(badge, "Picture", faceDown);
  picture.node().SetScale(0.88f);
  game.itemImages.push_back(&picture);
  theme::Text(badge, "Value", "", {0, 2}, {150, 70}, 66, theme::kGoldText);

  Button& button = theme::TouchArea(badge, "Pick", {}, {224, 280});
  button.onClick.Bind(game, &InsigniasManager::SelectItem, index);
  game.itemButtons.push_back(&button);
}

void LoadSounds(InsigniasManager& game) {
  game._ac_v_AtrapaLasInsignias = AudioClip::Load("badges/voice_start");
  game._ac_t_InsigniasLoop = AudioClip::Load("badges/loop");
  game._ac_t_InsigniasLoopEnd = AudioClip::Load("badges/loop_end");
  game._ac_fx_MuestraValor = AudioClip::Load("badges/value");
  game._ac_fx_TrileroInsignias = AudioClip::Load("badges/shuffle");
}

}  // namespace

void BuildBadgesScene(Node& root) {
  Node& layer = theme::Layer(root, "Badges");
  auto& game = layer.Add<InsigniasManager>();
  theme::Background(layer, "minigames/badges/hall");
  BuildBox(layer, game);
  game.itemRot = TurningFrames();
  Node& table = layer.AddChild("Table", {0, -170});
  for (int badge = 0; badge < std::ssize(kTilts); ++badge) BuildBadge(table, game, badge);
  theme::MinigameHeading(layer, game, "ATRAPA LAS INSIGNIAS", "¡ELIGE UNA INSIGNIA!");
  LoadSounds(game);
}

}  // namespace zerrow
