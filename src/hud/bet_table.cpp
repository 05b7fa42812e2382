/*
 * Reads bets from the settings and leaves their cost and affordability to the game status.
 */
#include "hud/bet_table.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/lookups.h"

namespace zerrow {

int BetAt(int index) { return EntryOrZero(GameManager::instance().settings.mobile.bets, index); }

std::int64_t BonosCostAt(int index) {
  return GameManager::instance().gameStatus.BonosCost(BetAt(index));
}

bool CanPayBet(int index) {
  const int bet = BetAt(index);
  return bet > 0 && GameManager::instance().gameStatus.CanPay(bet);
}

int MissionBetIndex() {
  // Turns a position counted from 1 into an index: 7 becomes 6, and an unset 0 becomes 0.
  return std::max(GameManager::instance().settings.mobile.challengeSettings.minBet, 1) - 1;
}

}  // namespace zerrow
