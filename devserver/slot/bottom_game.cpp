#include "devserver/slot/bottom_game.h"

#include <algorithm>

#include "devserver/slot/bottom_line.h"
#include "devserver/slot/minigames.h"

namespace devserver::bottom {
namespace {

// A grid has four cells a reel: the one above the window, then its three rows. A strip has eight
// and ends with those four.
constexpr int kGridRows = 4;
constexpr int kGridCentre = 2;
constexpr int kStripRows = 8;
constexpr int kStripCentre = 6;

// With a bono counted as the minimum bet, the game returns about 97%.
constexpr Weighted<Outcome> kOutcomes[] = {
    {Outcome::Nothing, 7074},  {Outcome::Holds, 700},       {Outcome::Nudges, 600},
    {Outcome::Ladder, 505},    {Outcome::Bonos, 600},       {Outcome::Donuts, 140},
    {Outcome::Footprint, 220}, {Outcome::Fingerprint, 160}, {Outcome::TopPrize, 1},
};
// The most that the nudges on offer can reach.
constexpr Weighted<Outcome> kNudgeOutcomes[] = {
    {Outcome::Nothing, 42}, {Outcome::Ladder, 38},   {Outcome::Bonos, 10},
    {Outcome::Donuts, 4},   {Outcome::Footprint, 3}, {Outcome::Fingerprint, 3},
};
constexpr Weighted<int> kReelFigures[] = {
    {kOrange, 18},    {kPlum, 15},        {kPear, 12},      {kStrawberry, 10},
    {kWatermelon, 9}, {kGreenDiamond, 7}, {kRedDiamond, 6}, {kBlueDiamond, 5},
    {kDonut, 9},      {kBono, 6},         {kWild, 3},
};
constexpr Weighted<int> kLadderPrizes[] = {{2, 430}, {4, 330}, {8, 130}, {12, 50},
                                           {16, 30}, {20, 20}, {50, 8},  {100, 2}};
constexpr Weighted<int> kHeldPairs[] = {{kOrange, 45},     {kPlum, 22},      {kPear, 11},
                                        {kDonut, 10},      {kStrawberry, 7}, {kWatermelon, 4},
                                        {kGreenDiamond, 1}};
constexpr Weighted<int> kBonoFigures[] = {{1, 80}, {2, 16}, {3, 4}};
constexpr Weighted<int> kMarkCounts[] = {{1, 50}, {2, 35}, {3, 15}};
constexpr Weighted<int> kNudgeCounts[] = {{1, 25}, {2, 35}, {3, 25}, {4, 15}};
constexpr int kStrayMarkPercent = 6;
constexpr int kLastRung = 100;
constexpr int kTriesPerPrize = 200;

PrizeLine RandomLine(Chance& chance) {
  PrizeLine line;
  for (Cell& cell : line) cell.figure = chance.Draw(kReelFigures);
  return line;
}

template <typename Test>
PrizeLine RandomLineThat(Chance& chance, Test passes) {
  for (;;) {
    const PrizeLine line = RandomLine(chance);
    if (passes(Evaluate(line))) return line;
  }
}

PrizeLine LosingLine(Chance& chance) {
  return RandomLineThat(chance, [](const LineWin& win) { return win.IsLoss(); });
}

PrizeLine LinePaying(Chance& chance, int multiplier) {
  return RandomLineThat(chance, [=](const LineWin& win) { return win.multiplier == multiplier; });
}

PrizeLine BonosLine(Chance& chance) {
  const int figures = chance.Draw(kBonoFigures);
  return RandomLineThat(chance,
                        [=](const LineWin& win) { return std::ssize(win.bonoCells) == figures; });
}

// The client cannot show more marks than the battery has room for.
PrizeLine MarkedLine(Play& play, Mark mark) {
  PrizeLine line = LosingLine(play.chance);
  const int count = std::min(play.chance.Draw(kMarkCounts), play.RoomFor(mark));
  for (int reel = 0; reel < count; ++reel) line[reel].mark = mark;
  play.chance.Shuffle(line);
  return line;
}

// The centre row that shows an outcome; a losing one for those that follow a loss.
PrizeLine LineFor(Play& play, Outcome outcome) {
  Chance& chance = play.chance;
  switch (outcome) {
    case Outcome::Ladder:
      return LinePaying(chance, chance.Draw(kLadderPrizes));
    case Outcome::LadderTop:
      return LinePaying(chance, kLastRung);
    case Outcome::TopPrize:
    case Outcome::BigWin:
      return LinePaying(chance, kTopPrize);
    case Outcome::Bonos:
      return BonosLine(chance);
    case Outcome::Donuts:
      return {{{kDonut}, {kDonut}, {kDonut}}};
    case Outcome::Footprint:
    case Outcome::BatteryFull:
      return MarkedLine(play, Mark::Footprint);
    case Outcome::Fingerprint:
      return MarkedLine(play, Mark::Fingerprint);
    default:
      return LosingLine(chance);
  }
}

Grid GridAround(Chance& chance, const PrizeLine& line) {
  Grid grid(kReels * kGridRows);
  for (Cell& cell : grid) {
    cell.figure = chance.Draw(kReelFigures);
    if (chance.Percent(kStrayMarkPercent)) {
      cell.mark = chance.Percent(50) ? Mark::Footprint : Mark::Fingerprint;
    }
  }
  for (int reel = 0; reel < kReels; ++reel) grid[reel * kGridRows + kGridCentre] = line[reel];
  return grid;
}

PrizeLine CentreRow(const Grid& grid) {
  return {grid[kGridCentre], grid[kGridRows + kGridCentre], grid[2 * kGridRows + kGridCentre]};
}

// Shows the grid and pays its centre row. A forced spin may top up the marks that the row holds.
void Land(Play& play, Grid grid, bool fillBattery = false) {
  const LineWin win = Evaluate(CentreRow(grid));
  play.machine.grid = std::move(grid);
  play.result.showsGrid = true;

  if (win.multiplier > 0 || win.donuts) play.result.lines = {{1, {1, 4, 7}, win.figure}};
  if (win.multiplier == kTopPrize) {
    play.WinCoins(play.Bets(kTopPrize));
  } else if (win.multiplier > 0) {
    play.machine.open = Feature::Ladder;
    play.machine.rung = win.multiplier;
    play.Count(Goal::Wins);
  } else if (win.donuts) {
    AwardMinigame(play, Outcome::Donuts);
  } else if (!win.bonoCells.empty()) {
    play.result.bonoCells = win.bonoCells;
    play.WinBonos(play.BonosForBets(kBetsPerBonoFigure * win.bonoCells.size()));
  } else if (!win.markCells.empty()) {
    play.result.lines = {{1, win.markCells, win.figure}};
    const int marks = fillBattery ? play.RoomFor(win.mark) : std::ssize(win.markCells);
    play.WinCoins(play.WinMarks(win.mark, marks));
  }
}

void OfferHolds(Play& play) {
  const int pair = play.chance.Draw(kHeldPairs);
  const int oddReel = play.chance.Below(kReels);
  PrizeLine line;
  do {
    line.fill({pair});
    line[oddReel].figure = play.chance.Draw(kReelFigures);
  } while (!Evaluate(line).IsLoss());

  Land(play, GridAround(play.chance, line));
  play.machine.open = Feature::Holds;
  play.machine.suggestedHolds = {1, 1, 1};
  play.machine.suggestedHolds[oddReel] = 0;
}

Grid Window(const Grid& strips, const PerReel& nudges) {
  Grid grid;
  for (int reel = 0; reel < kReels; ++reel) {
    const auto end = strips.begin() + (reel + 1) * kStripRows - nudges[reel];
    grid.insert(grid.end(), end - kGridRows, end);
  }
  return grid;
}

// Every way to spend at most so many nudges, the shortest first.
std::vector<PerReel> NudgeChoices(int allowed) {
  std::vector<PerReel> choices;
  for (int total = 0; total <= allowed; ++total) {
    for (int first = 0; first <= total; ++first) {
      for (int second = 0; first + second <= total; ++second) {
        choices.push_back({first, second, total - first - second});
      }
    }
  }
  return choices;
}

// Roughly, in bets; only to rank the rows that nudges can reach.
int Worth(const LineWin& win) {
  constexpr int kDonutsWorth = 5;
  constexpr int kMarkWorth = 3;
  return win.multiplier + win.donuts * kDonutsWorth + win.markCells.size() * kMarkWorth +
         win.bonoCells.size() * kBetsPerBonoFigure;
}

// The shortest way to the best row. Nothing if the strips pay as they stand, or can reach a row
// worth more than `most` or one with marks and another prize, which the client cannot show at once.
std::optional<PerReel> BestNudges(const Grid& strips, const std::vector<PerReel>& choices,
                                  int most) {
  PerReel best = {};
  int bestWorth = 0;
  for (const PerReel& choice : choices) {
    const LineWin win = Evaluate(CentreRow(Window(strips, choice)));
    const bool mixed =
        !win.markCells.empty() && (win.multiplier > 0 || win.donuts || !win.bonoCells.empty());
    if (mixed || Worth(win) > (choice == PerReel{} ? 0 : most)) return std::nullopt;
    if (Worth(win) > bestWorth) {
      best = choice;
      bestWorth = Worth(win);
    }
  }
  return best;
}

void OfferNudges(Play& play) {
  Chance& chance = play.chance;
  const Outcome reachable = chance.Draw(kNudgeOutcomes);
  // Some rows cannot be hidden so few nudges away; after many tries another is drawn.
  for (;;) {
    const int allowed = chance.Draw(kNudgeCounts);
    const std::vector<PerReel> choices = NudgeChoices(allowed);
    const PrizeLine prize = LineFor(play, reachable);
    for (int attempt = 0; attempt < kTriesPerPrize; ++attempt) {
      Grid strips(kReels * kStripRows);
      for (Cell& cell : strips) cell.figure = chance.Draw(kReelFigures);
      const PerReel& way = choices[chance.Below(std::ssize(choices))];
      for (int reel = 0; reel < kReels; ++reel) {
        strips[reel * kStripRows + kStripCentre - way[reel]] = prize[reel];
      }
      if (const auto best = BestNudges(strips, choices, Worth(Evaluate(prize)))) {
        Land(play, Window(strips, {}));
        play.machine.open = Feature::Nudges;
        play.machine.nudges = {allowed, std::move(strips), *best};
        return;
      }
    }
  }
}

}  // namespace

Outcome DrawOutcome(Play& play) { return play.chance.Draw(kOutcomes); }

void Spin(Play& play, Outcome outcome) {
  if (outcome == Outcome::Holds) return OfferHolds(play);
  if (outcome == Outcome::Nudges) return OfferNudges(play);
  Land(play, GridAround(play.chance, LineFor(play, outcome)), outcome == Outcome::BatteryFull);
}

bool IsFigure(int id) {
  return std::ranges::any_of(kReelFigures, [=](const auto& entry) { return entry.value == id; });
}

void SpinTo(Play& play, const PerReel& centreRow) {
  Land(play, GridAround(play.chance, {{{centreRow[0]}, {centreRow[1]}, {centreRow[2]}}}));
}

// The held reels keep the figures that were offered, and the reels that spin bring neither marks
// nor the top prize.
void Hold(Play& play, const PerReel& held) {
  Grid grid;
  do {
    grid = GridAround(play.chance, RandomLine(play.chance));
    for (int cell = 0; cell < std::ssize(grid); ++cell) {
      if (held[cell / kGridRows]) grid[cell] = play.machine.grid[cell];
    }
  } while (Evaluate(CentreRow(grid)).multiplier == kTopPrize);
  play.Count(Goal::Holds);
  Land(play, std::move(grid));
}

void Nudge(Play& play, const PerReel& nudges) {
  play.Count(Goal::Nudges);
  Land(play, Window(play.machine.nudges.strips, nudges));
}

}  // namespace devserver::bottom
