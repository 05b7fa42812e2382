/*
 * Lays out the paytable, one table for the bottom game and two for the top games, on a panel that
 * slides inside a masked window. Table turns cell numbers into positions and returns the prize
 * labels, which the builders store in PaytableManager to be filled in later. BuildPaytable also
 * adds the open and close animations, hands their animator to the ComboManager and reports the end
 * of the opening back to it through a relay component.
 */
#include <string>
#include <string_view>
#include <vector>

#include "hud/combo_manager.h"
#include "hud/paytable_manager.h"
#include "platform/animation/animator.h"
#include "scenes/figures.h"
#include "scenes/hud/meters_view.h"
#include "scenes/slot/main_layers.h"
#include "scenes/theme.h"

namespace zerrow {
namespace {

constexpr Vec2 kPanelPosition{0, 640};
constexpr Vec2 kPanelSize{1040, 250};
// Leaves a margin of 18 at the sides of the panel and 17 above and below.
constexpr Vec2 kTableSize{1004, 216};
constexpr float kSlideSeconds = 0.25f;

using Figures = std::vector<std::string_view>;

Figures ThreeOf(std::string_view figure) { return {figure, figure, figure}; }

// A table of combinations whose cells are counted down each column in turn.
struct Table {
  Node& node;
  int columns;
  int rows;
  Color ground;

  // Returns the label of the prize.
  Label& Add(int cell, std::string name, const Figures& figures, const TextStyle& style) const {
    // In the 4 by 3 table a cell is 251 by 72, so cell 5 falls in column 1, row 2, with its centre
    // at (-125.5, -72). Cell 0 is at the top left.
    const Vec2 step{kTableSize.x / columns, kTableSize.y / rows};
    const int column = cell / rows;
    const Vec2 position{step.x * (column - (columns - 1) / 2.f),
                        step.y * ((rows - 1) / 2.f - cell % rows)};
    Image& slip =
        theme::Picture(node, std::move(name), "meters/pay_slip", position, step - Vec2{5, 4});
    slip.color = ground;

    const float side = step.x * 0.23f;
    const float pitch = step.x * 0.168f;
    // The centre of the first figure, whose left edge is 7 inside the cell. The pitch is smaller
    // than the side, so neighbouring figures overlap.
    Vec2 spot{(side - step.x) / 2 + 7, 0};
    for (std::string_view figure : figures) {
      theme::Picture(slip.node(), "Figure", FigureSprite(figure), spot, {side, side});
      spot.x += pitch;
    }
    // The width is what three figures leave over, even when fewer are shown, so the prizes line up
    // down a column. The box ends 10 short of the cell's right edge.
    const Vec2 box{step.x - side - 2 * pitch - 16, step.y * 0.7f};
    const Vec2 corner{(step.x - box.x) / 2 - 10, 0};
    Label& prize = theme::Text(slip.node(), "Prize", "", corner, box, 22 + step.y / 4, style);
    prize.alignment = TextAlignment::Right;
    return prize;
  }

  // `combinations` go from the cheapest up; the table shows the dearest first.
  std::vector<Label*> AddCoinPrizes(const std::vector<Figures>& combinations) const {
    // Kept as a signed int because it is used below in arithmetic with the signed index.
    const int count = static_cast<int>(combinations.size());
    std::vector<Label*> labels;
    labels.reserve(count);
    for (int i = 0; i < count; ++i) {
      // The labels keep the order of `combinations` while the cells run backwards. With nine of
      // them, index 0 goes to cell 8 and index 8 to cell 0.
      labels.push_back(
          &Add(count - 1 - i, "Coins" + std::to_string(i), combinations[i], theme::kGoldText));
    }
    return labels;
  }

  // `rank` counts back from the last cell.
  Label* AddBonosPrize(int rank, const Figures& figures) const {
    // In the 4 by 3 table ranks 0, 1 and 2 take cells 11, 10 and 9, filling the last column from
    // the bottom up.
    return &Add(columns * rows - 1 - rank, "Bonos" + std::to_string(rank), figures,
                theme::kBonoText);
  }
};

void BuildBottomTable(Node& panel, PaytableManager& paytable) {
  // Nine coin prizes and three bonos prizes fill the twelve cells exactly; one more of either
  // would land on a cell already taken.
  const Table table{panel.AddChild("Bottom"), 4, 3, Color::Hex(0x2f5cc0)};
  paytable._bottomPaytable = &table.node;
  paytable._bottomFigurePrizeText =
      table.AddCoinPrizes({{"diamante-verde", "diamante-rojo", "diamante-azul"},
                           ThreeOf("naranja"),
                           ThreeOf("ciruela"),
                           ThreeOf("pera"),
                           ThreeOf("fresa"),
                           ThreeOf("sandia"),
                           ThreeOf("diamante-verde"),
                           ThreeOf("diamante-rojo"),
                           ThreeOf("diamante-azul")});
  for (int rank = 0; rank < table.rows; ++rank) {
    // The round brackets choose the constructor that repeats a value: rank 0 gives one figure and
    // rank 2 gives three.
    paytable._bottomFigureBonosText.push_back(
        table.AddBonosPrize(rank, Figures(rank + 1, "bonos")));
  }
}

// The top games differ only in their two cheapest figures.
std::vector<Figures> TopCombinations(std::string_view cheapest, std::string_view second) {
  // Must stay in rising order of prize, as AddCoinPrizes expects.
  return {ThreeOf(cheapest), ThreeOf(second), ThreeOf("7-verde"), ThreeOf("7-rojo"),
          ThreeOf("7-azul")};
}

// Five coin prizes and one bonos prize fill the six cells of each table. Both tables lie over the
// bottom one and start inactive, so the bottom table is the one seen at first.
void BuildTopTables(Node& panel, PaytableManager& paytable) {
  const Table left{panel.AddChild("TopLeft"), 3, 2, Color::Hex(0x23806a)};
  paytable._topPaytable = &left.node;
  paytable._topFigurePrizeText =
      left.AddCoinPrizes(TopCombinations("halvoria-gorra", "halvoria-sudadera"));
  paytable._topFigureBonosText = left.AddBonosPrize(0, ThreeOf("lupa"));
  left.node.SetActive(false);

  const Table right{panel.AddChild("TopRight"), 3, 2, Color::Hex(0x803048)};
  paytable._topRightPaytable = &right.node;
  paytable._topRightFigurePrizeText =
      right.AddCoinPrizes(TopCombinations("agente-esposa", "agente-chaleco"));
  paytable._topRightFigureBonosText = right.AddBonosPrize(0, ThreeOf("lupa"));
  right.node.SetActive(false);
}

}  // namespace

// The panel is drawn down like a blind, from behind the top of its window.
void BuildPaytable(const MainLayers& layers, ComboManager& combo, PaytableManager& paytable) {
  Node& window = layers.paytable.AddChild("Window", kPanelPosition, kPanelSize + Vec2{0, 10});
  // Clips the panel to the window, without which it would be visible while parked above.
  window.Add<Mask>();
  // The window is 260 high and the panel 250, so a panel centred at 260 has its lower edge at 135,
  // just clear of the window's top edge at 130.
  const float hiddenY = window.size.y;
  Node& panel = theme::Plate(window, "Prizes", kPanelSize, {0, hiddenY});
  BuildBottomTable(panel, paytable);
  BuildTopTables(panel, paytable);

  auto& relay = panel.Add<PaytableAnimScript>();
  relay._comboManager = &combo;
  combo._paytableAnimator = &panel.Add<Animator>();
  // The end callback holds a reference to the relay, which lives on the same node as the animator.
  // Closing has no callback.
  combo._paytableAnimator->AddState("OpenPanel", kSlideSeconds)
      .AnimateTo(panel.localPosition.y, 0)
      .OnEnd([&relay] { relay.ComboOpenedAnimEnd(); });
  combo._paytableAnimator->AddState("ClosePanel", kSlideSeconds)
      .AnimateTo(panel.localPosition.y, hiddenY);
}

}  // namespace zerrow
