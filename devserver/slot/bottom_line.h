#pragma once

#include <array>
#include <vector>

#include "devserver/slot/machine_state.h"

// The figures and the paytable of the bottom game.
namespace devserver::bottom {

enum Figure {
  kBlueDiamond = 1,
  kRedDiamond = 2,
  kGreenDiamond = 3,
  kWatermelon = 4,
  kStrawberry = 5,
  kPear = 6,
  kPlum = 7,
  kOrange = 8,
  kDonut = 10,
  kBono = 11,
  kWild = 12,
};

// The prizes in bets, which are also the rungs of the ladder: mixed diamonds, then three of a
// figure from the orange to the blue diamond.
inline constexpr std::array kRungs = {2, 4, 8, 12, 16, 20, 50, 100, 500};
inline constexpr int kMixedDiamonds = kRungs.front();
inline constexpr int kTopPrize = kRungs.back();
inline constexpr int kBetsPerBonoFigure = 2;

using PrizeLine = std::array<Cell, kReels>;

// What a centre row pays. Cells are numbered as on a 3x3 grid.
struct LineWin {
  int multiplier = 0;
  int figure = 0;
  bool donuts = false;
  std::vector<int> bonoCells;
  Mark mark = Mark::None;
  std::vector<int> markCells;

  bool IsLoss() const {
    return multiplier == 0 && !donuts && bonoCells.empty() && markCells.empty();
  }
};

LineWin Evaluate(const PrizeLine& line);

}  // namespace devserver::bottom
