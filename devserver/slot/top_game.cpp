#include "devserver/slot/top_game.h"

#include <algorithm>

#include "devserver/slot/minigames.h"

namespace devserver::top {
namespace {

enum Figure {
  kNone = 0,
  kBlueSeven = 1,
  kRedSeven = 2,
  kGreenSeven = 3,
  kGarment = 5,  // The sweatshirt on the left, the vest on the right.
  kGear = 6,     // The cap, the handcuffs.
  kMagnifier = 8,
  kPapers = 9,  // The exams, the case files.
  kBadge = 11,
  kWild = 12,
  kBullets = 13,
};

constexpr int kCells = 9;
constexpr int kMiddleCell = 4;
constexpr PerReel kLineCells[kLines] = {{1, 4, 7}, {0, 3, 6}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};
constexpr PerReel kCentreRow = kLineCells[0];
constexpr int kBetsPerMagnifierLine = 2;
constexpr int kFixedWildSpins = 3;

// Left, right. With a bono counted as the minimum bet, each game returns about 97%.
constexpr Weighted<Outcome> kOutcomes[2][7] = {
    {{Outcome::Nothing, 556},
     {Outcome::LineWin, 47},
     {Outcome::Bonos, 100},
     {Outcome::Lights, 160},
     {Outcome::Bullets, 60},
     {Outcome::FixedWild, 25},
     {Outcome::AnyMinigame, 52}},
    {{Outcome::Nothing, 569},
     {Outcome::LineWin, 30},
     {Outcome::Bonos, 100},
     {Outcome::Lights, 160},
     {Outcome::Bullets, 55},
     {Outcome::FixedWild, 25},
     {Outcome::AnyMinigame, 61}},
};
constexpr int kFixedWildWinPercent = 15;  // On top of the odds above.
constexpr int kSecondLinePercent = 10;
constexpr Weighted<int> kReelFigures[] = {
    {kGear, 18},      {kGarment, 18}, {kGreenSeven, 10}, {kRedSeven, 8}, {kBlueSeven, 6},
    {kMagnifier, 12}, {kPapers, 8},   {kBadge, 10},      {kWild, 4},     {kBullets, 6},
};
constexpr Weighted<int> kWinningFigures[] = {
    {kGear, 490}, {kGarment, 480}, {kGreenSeven, 22}, {kRedSeven, 6}, {kBlueSeven, 2}};
constexpr Weighted<int> kProgressiveFigures[] = {{kGear, 40},     {kGarment, 40},   {kBadge, 11},
                                                 {kMagnifier, 5}, {kGreenSeven, 3}, {kRedSeven, 1}};
constexpr Weighted<int> kCollectedCounts[] = {{1, 68}, {2, 25}, {3, 7}};

TopMeters& Meters(Play& play) { return play.machine.top[SideOf(play.machine.game)]; }

// What a line of the figure pays, in bets.
int Multiplier(Game game, int figure) {
  switch (figure) {
    case kBlueSeven:
      return 500;
    case kRedSeven:
      return 200;
    case kGreenSeven:
      return 100;
    case kGarment:
    case kGear:
      return game == Game::TopLeft ? 10 : 20;
    default:
      return 0;
  }
}

bool PaysCoins(int figure) { return figure != kNone && figure <= kGear; }

// Collected one by one from the centre row, rather than won in threes on a line.
bool IsCollected(int figure) { return figure == kPapers || figure == kBullets; }

// The wild stands only for the figures that pay coins.
int FigureOfLine(const Grid& grid, const PerReel& cells) {
  int figure = kWild;
  for (const int cell : cells) figure = std::min(figure, grid[cell].figure);
  const bool complete = std::ranges::all_of(cells, [&](int cell) {
    return grid[cell].figure == figure || (grid[cell].figure == kWild && PaysCoins(figure));
  });
  return complete && !IsCollected(figure) ? figure : kNone;
}

Lines WinningLines(const Grid& grid) {
  Lines lines;
  for (int line = 0; line < kLines; ++line) {
    const PerReel& cells = kLineCells[line];
    if (const int figure = FigureOfLine(grid, cells)) {
      lines.push_back({line + 1, {cells.begin(), cells.end()}, figure});
    }
  }
  for (const int cell : kCentreRow) {
    if (IsCollected(grid[cell].figure)) lines.push_back({1, {cell}, grid[cell].figure});
  }
  return lines;
}

void Plant(Chance& chance, Grid& grid, int figure, int wins) {
  if (IsCollected(figure)) {
    PerReel cells = kCentreRow;
    chance.Shuffle(cells);
    for (int i = 0; i < wins; ++i) grid[cells[i]].figure = figure;
    return;
  }
  for (int i = 0; i < wins; ++i) {
    for (const int cell : kLineCells[chance.Below(kLines)]) grid[cell].figure = figure;
  }
}

// A grid that wins with the figure so many times and with nothing else: the client shows one kind
// of prize to a spin. A running fixed wild keeps its cell.
Grid GridWinning(Play& play, int figure, int wins) {
  const FixedWild wild = Meters(play).wild;
  if (wild.spins > 0 && IsCollected(figure)) wins = std::min(wins, kReels - 1);
  for (;;) {
    Grid grid(kCells);
    for (Cell& cell : grid) cell.figure = play.chance.Draw(kReelFigures);
    Plant(play.chance, grid, figure, wins);
    if (wild.spins > 0) grid[wild.cell].figure = kWild;

    const Lines lines = WinningLines(grid);
    const auto isWanted = [=](const Line& line) { return line.figure == figure; };
    if (std::ssize(lines) == wins && std::ranges::all_of(lines, isWanted)) return grid;
  }
}

Lines& Show(Play& play, Grid grid) {
  play.result.showsGrid = true;
  play.result.lines = WinningLines(grid);
  play.machine.grid = std::move(grid);
  return play.result.lines;
}

// Shows and pays lines of a figure that is not collected.
void WinLines(Play& play, int figure, int count = 1, Outcome minigame = Outcome::AnyMinigame) {
  const Lines& lines = Show(play, GridWinning(play, figure, count));
  if (figure == kMagnifier) {
    play.result.bonoCells = lines.front().cells;
    play.WinBonos(play.BonosForBets(kBetsPerMagnifierLine));
  } else if (figure == kBadge) {
    AwardMinigame(play, minigame);
  } else {
    play.WinCoins(play.Bets(count * Multiplier(play.machine.game, figure)));
  }
}

void WinBullets(Play& play, int count) {
  play.result.bulletsWon = std::ssize(Show(play, GridWinning(play, kBullets, count)));
  play.machine.bullets += play.result.bulletsWon;
}

bool RingHolds(const Grid& grid, int figure) {
  for (int cell = 0; cell < kCells; ++cell) {
    if (cell != kMiddleCell && grid[cell].figure == figure) return true;
  }
  return false;
}

// A full row draws a figure from the outer ring, and the reels spin again into a line of it. A
// forced spin may light the whole row, whatever the grid holds.
void WinLights(Play& play, int count, bool fillRow = false) {
  int& lit = Meters(play).lights;
  const int room = kMeterCells - lit;
  const int prize = play.chance.Draw(kProgressiveFigures);
  Grid grid;
  do {
    grid = GridWinning(play, kPapers, std::min(count, room));
  } while (!RingHolds(grid, prize));

  LightsWon& won = play.result.lights;
  won.lines = Show(play, grid);
  won.count = fillRow ? room : std::ssize(won.lines);
  lit = (lit + won.count) % kMeterCells;
  if (lit > 0) return;
  won.drawGrid = std::move(grid);
  won.drawnFigure = prize;
  WinLines(play, prize);
}

void Bring(Play& play, Outcome outcome) {
  Chance& chance = play.chance;
  switch (outcome) {
    case Outcome::Nothing:
      return WinLines(play, kNone, 0);
    case Outcome::LineWin: {
      const int figure = chance.Draw(kWinningFigures);
      return WinLines(play, figure, chance.Percent(kSecondLinePercent) ? 2 : 1);
    }
    case Outcome::BigWin:
      return WinLines(play, kGreenSeven);
    case Outcome::Bonos:
      return WinLines(play, kMagnifier);
    case Outcome::FixedWild:
      return WinLines(play, kWild);
    case Outcome::Bullets:
      return WinBullets(play, chance.Draw(kCollectedCounts));
    case Outcome::Lights:
      return WinLights(play, chance.Draw(kCollectedCounts));
    case Outcome::ProgressiveDraw:
      return WinLights(play, kReels, /*fillRow=*/true);
    default:
      return WinLines(play, kBadge, 1, outcome);
  }
}

// The spin that wins a fixed wild is not one of its own.
void AgeFixedWild(Play& play) {
  FixedWild& wild = Meters(play).wild;
  if (wild.spins > 0) {
    --wild.spins;
  } else if (!play.result.lines.empty() && play.result.lines.front().figure == kWild) {
    wild = {play.chance.Below(kCells), kFixedWildSpins};
  }
}

}  // namespace

// The client draws a new fixed wild only when it has none, and does not put away one that runs out
// on a spin with lights.
bool CanBring(const MachineState& machine, Game game, Outcome outcome) {
  const int wildSpins = machine.top[SideOf(game)].wild.spins;
  if (outcome == Outcome::FixedWild) return wildSpins == 0;
  if (outcome == Outcome::Lights || outcome == Outcome::ProgressiveDraw) return wildSpins != 1;
  return true;
}

Outcome DrawOutcome(Play& play) {
  if (Meters(play).wild.spins > 0 && play.chance.Percent(kFixedWildWinPercent)) {
    return Outcome::LineWin;
  }
  return play.chance.Draw(kOutcomes[SideOf(play.machine.game)]);
}

void Spin(Play& play, Outcome outcome) {
  Bring(play, CanBring(play.machine, play.machine.game, outcome) ? outcome : Outcome::Nothing);
  AgeFixedWild(play);
}

bool IsFigure(int id) {
  return std::ranges::any_of(kReelFigures, [=](const auto& entry) { return entry.value == id; });
}

void SpinTo(Play& play, const PerReel& centreRow) {
  Grid row(kCells);
  for (int reel = 0; reel < kReels; ++reel) row[kCentreRow[reel]].figure = centreRow[reel];
  const int figure = FigureOfLine(row, kCentreRow);
  const int papers = std::ranges::count(centreRow, kPapers);
  const int bullets = std::ranges::count(centreRow, kBullets);

  if (figure == kWild) return Spin(play, Outcome::FixedWild);
  if (papers > 0 && CanBring(play.machine, play.machine.game, Outcome::Lights)) {
    WinLights(play, papers);
  } else if (bullets > 0) {
    WinBullets(play, bullets);
  } else {
    WinLines(play, figure, figure == kNone ? 0 : 1);
  }
  AgeFixedWild(play);
}

}  // namespace devserver::top
