#pragma once

#include <deque>
#include <string>

#include "devserver/slot/outcome.h"
#include "devserver/slot/play.h"
#include "devserver/wire.h"

namespace devserver {

// The slot machine's front desk: checks each play that a client asks for, charges it and hands it
// to the rules. A play that it refuses throws a Refusal and changes nothing.
class Machine {
 public:
  explicit Machine(std::uint64_t seed) : _chance(seed) {}

  // `action` is the last segment of the request's path.
  Result Act(Player& player, const std::string& action, const Json& body);
  Result Pick(Player& player, const std::string& minigameId, const Json& body);
  // Where the player left off, with nothing to celebrate again. A minigame left unplayed is played
  // for them.
  Result Resume(Player& player);

  // Queued. An outcome waits for a spin of a game that can bring it.
  void Force(Outcome outcome) { _forcedSpins.push_back(outcome); }
  void Force(GambleResult result) { _forcedGambles.push_back(result); }

 private:
  void Spin(Play& play, Game game, const Json& body);
  void Gamble(Play& play, Feature gamble, const Json& body);

  Chance _chance;
  std::deque<Outcome> _forcedSpins;
  std::deque<GambleResult> _forcedGambles;
};

}  // namespace devserver
