#pragma once

#include "tools/playtest/dice.h"
#include "tools/playtest/headless_game.h"

namespace zerrow {

// Makes things go wrong, by chance: in the network, in the replies, and under the player's thumb.
// Each fault is written to the log.
class FaultInjector {
 public:
  enum class Verdict { GoOn, KillTheGame };

  FaultInjector(HeadlessGame& game, Dice& dice) : _game(game), _dice(dice) {}

  // Starts interfering with requests. A restarted game must be armed again.
  void Arm();
  // Returns the number of faults since the last call.
  int Disarm();

  // Called before each frame.
  Verdict Meddle();

 private:
  Interference Interfere(const HttpRequest& request);
  void Garble(std::string& body);
  bool Strikes(size_t oneIn, std::string_view what);

  HeadlessGame& _game;
  Dice& _dice;
  int _count = 0;
};

}  // namespace zerrow
