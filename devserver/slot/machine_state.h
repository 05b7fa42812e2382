#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace devserver {

enum class Game { Bottom, TopLeft, TopRight };

// Of a top game: 0 on the left, 1 on the right.
constexpr int SideOf(Game game) { return game == Game::TopLeft ? 0 : 1; }

// The choice that a play is waiting for.
enum class Feature { None, Holds, Nudges, Ladder, Double, Minigame };

enum class Mark { None, Footprint, Fingerprint };

inline constexpr int kReels = 3;
inline constexpr int kMeterCells = 8;  // Of a battery and of a row of lights.
inline constexpr int kGangSize = 5;

struct Cell {
  int figure = 0;
  Mark mark = Mark::None;
};
using Grid = std::vector<Cell>;  // Reel after reel, each from the top down.
using PerReel = std::array<int, kReels>;

struct Nudges {
  int allowed = 0;
  Grid strips = {};
  PerReel best = {};
};

// A prize being played out, a stake at a time. What is collected is paid when nothing remains.
struct DoubleGamble {
  int stake = 0;
  int remaining = 0;
  int collected = 0;
  int lastKept = 0;  // By the latest turn; a restarted client is told again.

  int InPlay() const { return stake < remaining ? stake : remaining; }
};

// One thing that a minigame can give: a target, a suspect, a badge or a donut.
struct Card {
  int coins = 0;
  int bonos = 0;
  int bullets = 0;
  Mark mark = Mark::None;
  int character = 0;      // Cross-fire.
  bool surprise = false;  // Gallery.
};
using Cards = std::vector<Card>;

struct MinigameDraw {
  std::string id = {};
  std::vector<Cards> rows = {};  // The gallery's columns or the cross-fire's turns; else just one.
  int bullets = 0;
  int chosen = -1;  // The card that was won, where the player's pick plays no part.
};

struct FixedWild {
  int cell = 0;
  int spins = 0;
};

struct TopMeters {
  int lights = 0;
  FixedWild wild = {};
};

// All that a player's machine keeps from one play to the next.
struct MachineState {
  int playNumber = 0;
  Game game = Game::Bottom;  // The game, bet and grid of the last spin.
  int bet = 0;
  Grid grid;

  // Of the records below, only that of the open feature means anything.
  Feature open = Feature::None;
  PerReel suggestedHolds = {};
  Nudges nudges;
  int rung = 0;
  DoubleGamble gamble;
  MinigameDraw minigame;

  std::map<int, std::array<int, 2>> batteries;  // By bet: footprints, fingerprints.
  std::array<TopMeters, 2> top;                 // Left, right.
  int bullets = 0;
  std::map<int, std::array<bool, kGangSize>> arrested;  // By bet.
};

}  // namespace devserver
