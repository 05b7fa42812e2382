#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "tools/playtest/dice.h"
#include "tools/playtest/fault_injector.h"
#include "tools/playtest/headless_game.h"

namespace zerrow {

class Scorekeeper;

struct AutoPlayOptions {
  uint64_t seed = 1;
  bool faults = false;  // only with the backend in this process
};

struct AutoPlayReport {
  int plays = 0;
  uint64_t frames = 0;
  int stalls = 0;      // two minutes without progress; the first one ends the run
  int mismatches = 0;  // finished plays after which the screen and the backend disagree
  std::map<std::string, int> seen = {};
};

// Plays the game by touch alone, choosing at random among the controls on offer. Each stall and
// mismatch is described on standard error.
class AutoPlayer {
 public:
  AutoPlayer(HeadlessGame& game, AutoPlayOptions options);

  // From wherever the game is until that many more spins have been played out. Against a real
  // backend it stops early at an error popup.
  AutoPlayReport Play(int plays);

 private:
  void Act(Scorekeeper& score);
  std::optional<OfferedControl> Choose();
  void RunFrames(int count, Scorekeeper& score);
  void Restart(Scorekeeper& score);

  HeadlessGame& _game;
  Dice _dice;
  std::optional<FaultInjector> _faults;
};

}  // namespace zerrow
