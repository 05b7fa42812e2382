/*
 * Builds the daily prize popup: a board with a title, a message, a column for the days and a claim
 * button. The manager gets three tile templates, for past, current and coming days, and for each
 * day three ready captions to put on them. BuildDay lays out what the tiles share, and the three
 * tile builders choose its look or add to it.
 */
#include "missions/daily_popup_manager.h"
#include "platform/animation/animator.h"
#include "platform/ui/layout_group.h"
#include "scenes/missions/mission_views.h"

namespace zerrow {
namespace {

constexpr Vec2 kBoardSize{940, 1440};
constexpr Vec2 kDaySize{760, 164};
constexpr Vec2 kTodaySize{836, 204};
constexpr Vec2 kCaptionPosition{-190, 4};

struct Hoard {
  const char* art;
  Vec2 size;
};

// What each day's prize looks like, from a coin to a chest.
constexpr Hoard kHoards[DailyPopupManager::kDays] = {
    {"common/coin", {96, 96}},  {"hud/coin_stacks", {156, 115}},     {"hud/loot_bag", {130, 130}},
    {"shell/gift", {180, 146}}, {"missions/chest_open", {152, 136}},
};

// A leaf of the calendar, with that day's hoard beside it.
Sprite DayCaption(int position, const char* heading) {
  constexpr TextStyle kNumber{Font::Display, {}, theme::kNavy};
  // Positions count from 0 and the leaf shows them from 1, so position 0 prints 1. The hoard
  // lookup below isn't range-checked, so position must stay under kDays.
  const Sprite leaf = Sprite::Load("missions/calendar")
                          .WithCaption({heading, theme::kWhiteText, 27, {0, 34}})
                          .WithCaption({std::to_string(position + 1), kNumber, 68, {0, -22}});
  const Hoard& hoard = kHoards[position];
  return Sprite::Blank({340, 150})
      .WithOverlay(leaf, {-96, 2}, {122, 131})
      .WithOverlay(Sprite::Load(hoard.art), {74, 0}, hoard.size);
}

void BuildDay(Node& tile, CardLook look, Vec2 size, const TextStyle& style) {
  tile.size = size;
  tile.Add<Image>(CardSprite(look, size));
  auto& item = tile.Add<DailyItem>();
  item.text = &theme::Picture(tile, "Caption", Sprite(), kCaptionPosition);
  item.value = &theme::Text(tile, "Prize", "", {170, 4}, {330, 90}, 66, style);
}

void BuildPastDay(Node& tile) {
  BuildDay(tile, CardLook::Collected, kDaySize, theme::kDimText);
  theme::Picture(tile, "Seal", "missions/seal", {-40, -4}, {100, 100});
}

void BuildToday(Node& tile) {
  BuildDay(tile, CardLook::Ready, kTodaySize, theme::kWhiteText);
  // BuildDay has to run first, as it adds this component. The const covers the item's pointers,
  // not the label and image they point to, so these can still be changed.
  const DailyItem& item = *tile.Get<DailyItem>();
  item.value->fontSize = 88;
  item.value->node().localPosition.x += 30;
  item.text->node().SetScale(1.2f);
  // The rays centre on the hoard: the caption sits at x -190 and the hoard 74 to its right, which
  // at scale 1.2 gives -101.2. As first sibling they go behind the caption.
  theme::Rays(tile, {-102, 4}, 260, kWhite.WithAlpha(0.8f)).node().SetAsFirstSibling();
  theme::Breathe(tile, 1.4f, 1.02f);
}

void BuildNextDay(Node& tile) { BuildDay(tile, CardLook::Waiting, kDaySize, theme::kGoldText); }

}  // namespace

void BuildDailyPopup(Node& root) {
  Node& board = RewardBoard(root, PopupManager::PopupType::DAILY, kBoardSize);
  theme::Title(board, "PREMIO DIARIO", {0, 704}, 780);
  theme::Paragraph(board, "Message", "Preséntate cada día en comisaría y tu paga irá subiendo.",
                   {0, 560}, {700, 120}, 46);

  auto& daily = root.Add<DailyPopupManager>();
  daily._daysContainer = &board.AddChild("Days", {0, 20});
  daily._daysContainer->Add<LayoutGroup>(LayoutGroup::Axis::Column, 14.f);
  daily.pastDayTemplate = Template("PastDay", BuildPastDay);
  daily.todayTemplate = Template("Today", BuildToday);
  daily.nextDayTemplate = Template("NextDay", BuildNextDay);
  for (int day = 0; day < DailyPopupManager::kDays; ++day) {
    daily._tomorrowDaysImgs[day] = DayCaption(day, "DÍA");
    // Made from the tomorrow picture, so that one must be set first.
    daily._pastDaysImgs[day] = daily._tomorrowDaysImgs[day].Filtered(theme::kDimmed);
    daily._todayDaysImgs[day] = DayCaption(day, "HOY");
  }

  daily._claimBtn = &theme::PrimaryButton(board, "Claim", "RECOGER", {0, -566}, {580, 150});
  daily._claimBtn->onClick.Bind(daily, &DailyPopupManager::RedeemDaily);
}

}  // namespace zerrow
