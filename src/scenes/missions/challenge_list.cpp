/*
 * Builds the scrolling list of challenges and hands its manager what it needs to fill it: icons in
 * a lit and a dimmed form, three row backgrounds and a row template. No rows are added here;
 * BuildRow goes to Template and lays out what one row contains. The returned reference is to a
 * component of the new view, so it is good only while that node lives.
 */
#include <algorithm>

#include "missions/challenge_controller.h"
#include "missions/challenges_manager.h"
#include "platform/animation/animator.h"
#include "platform/ui/layout_group.h"
#include "scenes/missions/mission_views.h"

namespace zerrow {
namespace {

constexpr Vec2 kRowSize{900, 198};
constexpr float kTextX = -14;
constexpr float kTextWidth = 520;
constexpr Vec2 kCoinPosition{348, 32};

struct IconDesign {
  const char* name;
  const char* art;
};

constexpr IconDesign kIcons[] = {
    {"spins", "missions/icon_spins"},   {"wins", "hud/coin_stacks"},
    {"bonos", "common/bono"},           {"nudges", "missions/icon_nudges"},
    {"holds", "hud/padlock"},           {"top", "missions/icon_top"},
    {"gamble", "missions/icon_gamble"}, {"minigame", "missions/icon_minigame"},
};

// The art is scaled so that its longer side is 100, keeping its proportions: 200 by 50 gives a
// factor of 0.5 and ends as 100 by 25. Art with both sides zero would divide by zero. The name is
// set before the dimmed copy is made from the same sprite.
ChallengeIcon OnMedallion(const IconDesign& design) {
  constexpr float kLongestSide = 100;
  const Sprite art = Sprite::Load(design.art);
  const Vec2 native = art.nativeSize();
  const Sprite icon =
      Sprite::Load("missions/medallion")
          .WithOverlay(art, {0, 2}, native * (kLongestSide / std::max(native.x, native.y)))
          .Named(design.name);
  return {icon, icon.Filtered(theme::kDimmed)};
}

Sprite RowSprite(CardLook look) {
  return CardSprite(look, kRowSize)
      .WithOverlay(Sprite::Load("common/coin"), kCoinPosition, {84, 84});
}

// The whole row takes the touch; the button is only what tells the player so.
void BuildRedeemControl(Node& row, ChallengeController& controller) {
  constexpr float kScale = 0.54f;
  Button& redeem = theme::TouchArea(row, "Redeem", {}, kRowSize);
  redeem.pressedScale = 0.94f;
  redeem.disabledTint = {0.7f, 0.72f, 0.76f, 1};
  redeem.onClick.Bind(controller, &ChallengeController::RedeemChallenge);

  const Sprite look = theme::ButtonSprite(theme::Hue::Green, {660, 130})
                          .WithCaption({"RECOGER", theme::kWhiteText, 70, {0, 7}});
  Node& face = theme::Picture(redeem.node(), "Face", look, {kTextX, 0}).node();
  face.SetScale(kScale);
  // The swing sets the scale outright, so both ends include kScale: it runs from 0.54 to 0.567. It
  // acts on the face and leaves the touch area's own scale alone.
  face.Add<Animator>().Idle(1).Swing(face.localScale, {kScale, kScale},
                                     Vec2{kScale, kScale} * 1.05f);
}

void BuildRowProgress(Node& row) {
  Node& bar =
      theme::Picture(row, "Progress", "missions/bar_track", {kTextX, -57}, {kTextWidth, 40}).node();
  theme::Picture(bar, "Fill", "missions/bar_fill", {}, {kTextWidth - 12, 30});
  theme::Text(bar, "Count", "", {}, {kTextWidth - 40, 40}, 31);
}

// Texts and icon start empty. No pointers to them are kept here, so their names and nesting are
// what other code has to find them by.
void BuildRow(Node& row) {
  row.size = kRowSize;
  row.Add<Image>();
  auto& controller = row.Add<ChallengeController>();
  theme::Picture(row, "Icon", Sprite(), {-358, 4});
  theme::Text(row, "Description", "", {kTextX, 3}, {kTextWidth, 52}, 38, theme::kBoldText);
  BuildRedeemControl(row, controller);
  theme::Text(row, "Reward", "", {kCoinPosition.x, -46}, {160, 56}, 46, theme::kGoldText);
  BuildRowProgress(row);
  theme::Text(row, "Name", "", {kTextX, 60}, {kTextWidth, 52}, 40);
  BuildSeal(row, kCoinPosition, 108);
}

}  // namespace

ChallengesManager& BuildChallengeList(Node& parent, Vec2 position, Vec2 size) {
  Node& view = parent.AddChild("Challenges", position, size);
  view.Add<Mask>();
  auto& list = view.Add<ChallengesManager>();
  list._panel = &view.AddChild("Rows", {}, size);
  auto& column = list._panel->Add<LayoutGroup>(LayoutGroup::Axis::Column, 4.f);
  // Rows are 198 tall; with gaps of 4 and a padding of 6 at both ends, five need 1018, so a view
  // 1000 tall has to scroll.
  column.fitsContent = true;
  column.padding = 6;
  list._scrollRect = &view.Add<ScrollView>();
  list._scrollRect->content = list._panel;

  for (const IconDesign& design : kIcons) list.challengeIcons.push_back(OnMedallion(design));
  list.normalChallengeImg = RowSprite(CardLook::Waiting);
  list.completedChallengeImg = RowSprite(CardLook::Ready);
  list.reedemedChallengeImg = RowSprite(CardLook::Collected);
  list._challengeTemplate = Template("Challenge", BuildRow);
  return list;
}

}  // namespace zerrow
