#pragma once

#include <optional>
#include <string>
#include <vector>

#include "devserver/chance.h"
#include "devserver/player.h"

namespace devserver {

struct Line {
  int number = 1;
  std::vector<int> cells = {};  // Column * 3 + row.
  int figure = 0;
};
using Lines = std::vector<Line>;

struct LightsWon {
  int count = 0;
  Lines lines = {};
  // When they complete the row: the grid that lit them, over which a light draws the prize figure.
  Grid drawGrid = {};
  int drawnFigure = 0;
};

// What a play brought, beyond the state that it left the machine in.
struct Result {
  bool showsGrid = false;
  Lines lines;
  int bonosWon = 0;
  std::vector<int> bonoCells;
  int bulletsWon = 0;
  Mark mark = Mark::None;
  int marksWon = 0;
  LightsWon lights;
  std::optional<MinigameDraw> minigame;
  int collected = 0;
  int doubled = 0;
  bool jackpot = false;
  bool finished = false;
  std::vector<std::pair<Goal, int>> achieved;
};

// One request's move on a player's machine, and the prizes that every game gives alike.
struct Play {
  Play(Player& player, Chance& chance) : player(player), machine(player.machine), chance(chance) {}

  int bet() const { return machine.bet; }
  int Bets(int count) const { return count * machine.bet; }
  int BonosForBets(int count) const;
  bool IsBigPrize(int coins) const;

  void Count(Goal goal, int times = 1) { result.achieved.emplace_back(goal, times); }
  void WinBonos(int count);
  // Coins are not paid outright: they go on the table of the double, which this opens.
  void WinCoins(int coins);
  // The cells left in the battery of the current bet.
  int RoomFor(Mark mark) const;
  // Gives the battery's prize when they fill it.
  [[nodiscard]] int WinMarks(Mark mark, int count);

  Player& player;
  MachineState& machine;
  Chance& chance;
  Result result;
};

}  // namespace devserver
