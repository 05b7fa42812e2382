#pragma once

#include <cstdint>

// The server's list of bets, by index. An index outside the list is a bet of nothing that cannot be
// paid.
namespace zerrow {

int BetAt(int index);
// In the game on screen: nothing on the bottom game, and double on the right top game.
std::int64_t BonosCostAt(int index);
bool CanPayBet(int index);
// The smallest bet that counts for the missions.
int MissionBetIndex();

}  // namespace zerrow
