/*
 * Scores one centre row in a single pass: it notes bonos and marks by cell number and the range of
 * figures, from which the multiplier follows.
 */
#include "devserver/slot/bottom_line.h"

#include <algorithm>

namespace devserver::bottom {

LineWin Evaluate(const PrizeLine& line) {
  LineWin win;
  int lowest = kWild;  // Of the figures that are not wild.
  int highest = 0;
  for (int reel = 0; reel < kReels; ++reel) {
    const Cell& cell = line[reel];
    const int number = reel * 3 + 1;
    if (cell.figure == kBono) win.bonoCells.push_back(number);
    if (cell.mark != Mark::None) {
      win.mark = cell.mark;
      win.markCells.push_back(number);
    }
    if (cell.figure != kWild) {
      lowest = std::min(lowest, cell.figure);
      highest = std::max(highest, cell.figure);
    }
  }
  if (highest == 0) lowest = highest = kBlueDiamond;  // Three wilds.

  win.figure = highest;
  win.donuts = std::ranges::all_of(line, [](const Cell& cell) { return cell.figure == kDonut; });
  // A lower figure is worth more, so three blue diamonds (1) take kRungs[9 - 1], 500, and three
  // oranges (8) take kRungs[1], 4.
  if (lowest == highest && highest <= kOrange) {
    win.multiplier = kRungs[kRungs.size() - highest];
  } else if (highest <= kGreenDiamond) {
    win.multiplier = kMixedDiamonds;
  }
  return win;
}

}  // namespace devserver::bottom
