/*
 * Books prizes on the player, the machine and the result of one play: bonos are credited at once,
 * coins wait in the double, and a full battery's prize goes back to the caller.
 */
#include "devserver/slot/play.h"

#include "devserver/settings.h"

namespace devserver {
namespace {

constexpr int kBigPrizeBets = 30;
constexpr int kSplitPrizeBets = 20;  // From here up, the double plays a prize in two halves.
constexpr int kBatteryBets[] = {20, 30};

int BatteryOf(Mark mark) { return mark == Mark::Footprint ? 0 : 1; }

}  // namespace

int Play::BonosForBets(int count) const { return Bets(count) / kBonoCoins; }

bool Play::IsBigPrize(int coins) const { return coins >= Bets(kBigPrizeBets); }

void Play::WinBonos(int count) {
  player.bonos += count;
  result.bonosWon += count;
  Count(Goal::Bonos, count);
}

// Zero coins leave the open feature alone. At a bet of 10, 200 coins stake 100 and 190 stake all
// 190.
void Play::WinCoins(int coins) {
  if (coins == 0) return;
  machine.open = Feature::Double;
  machine.gamble = {.stake = coins >= Bets(kSplitPrizeBets) ? coins / 2 : coins,
                    .remaining = coins};
  result.jackpot = IsBigPrize(coins);
  Count(Goal::Wins);
}

int Play::RoomFor(Mark mark) const {
  const auto counters = machine.batteries.find(bet());
  if (counters == machine.batteries.end()) return kMeterCells;
  return kMeterCells - counters->second[BatteryOf(mark)];
}

// Filling the battery exactly wraps its cells to 0, the sign to pay, so count must lie between 1
// and RoomFor(mark).
int Play::WinMarks(Mark mark, int count) {
  result.mark = mark;
  result.marksWon = count;
  int& cells = machine.batteries[bet()][BatteryOf(mark)];
  cells = (cells + count) % kMeterCells;
  return cells == 0 ? Bets(kBatteryBets[BatteryOf(mark)]) : 0;
}

}  // namespace devserver
