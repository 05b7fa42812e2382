#include "devserver/slot/gambles.h"

#include <algorithm>

#include "devserver/settings.h"
#include "devserver/slot/bottom_line.h"

namespace devserver {
namespace {

constexpr int kGambleCoinsPerBono = 500;  // The rate that both panels display.
constexpr double kLoseOdds = 0.1;

// Solves  win * higher + (1 - lose - win) * prize * bonosShare = prize  for the odds of a win.
GambleResult DrawGamble(Chance& chance, int prize, int higher) {
  constexpr double kBonosShare = static_cast<double>(kBonoCoins) / kGambleCoinsPerBono;
  const double winOdds =
      prize * (1 - (1 - kLoseOdds) * kBonosShare) / (higher - prize * kBonosShare);
  const double draw = chance.Fraction();
  if (draw < winOdds) return GambleResult::Win;
  return draw < 1 - kLoseOdds ? GambleResult::Bonos : GambleResult::Lose;
}

// The bonos are those of the panel's label: whole ones, or "0 / 1" for a prize too small for one.
bool WinsGamble(Play& play, int prize, int higher, std::optional<GambleResult> forced) {
  play.Count(Goal::Gambles);
  const GambleResult result = forced ? *forced : DrawGamble(play.chance, prize, higher);
  if (result == GambleResult::Bonos) play.WinBonos(std::max(prize / kGambleCoinsPerBono, 1));
  return result == GambleResult::Win;
}

void PayLadder(Play& play, int multiplier) {
  play.result.collected = play.Bets(multiplier);
  play.result.jackpot = play.IsBigPrize(play.result.collected);
  play.player.Credit(play.result.collected);
}

// The client adds the collected total to its bank when the gamble ends, and so does this.
void EndTurn(Play& play) {
  DoubleGamble& gamble = play.machine.gamble;
  gamble.lastKept = play.result.collected;
  if (gamble.remaining > 0) {
    play.machine.open = Feature::Double;
  } else {
    play.player.Credit(gamble.collected);
  }
}

}  // namespace

void KeepRung(Play& play) { PayLadder(play, play.machine.rung); }

void RiskRung(Play& play, std::optional<GambleResult> forced) {
  const int next = *std::ranges::upper_bound(bottom::kRungs, play.machine.rung);
  if (!WinsGamble(play, play.Bets(play.machine.rung), play.Bets(next), forced)) return;
  if (next == bottom::kTopPrize) return PayLadder(play, next);
  play.machine.open = Feature::Ladder;
  play.machine.rung = next;
}

void KeepStake(Play& play) {
  DoubleGamble& gamble = play.machine.gamble;
  play.result.collected = gamble.InPlay();
  gamble.collected += play.result.collected;
  gamble.remaining -= play.result.collected;
  EndTurn(play);
}

void RiskStake(Play& play, std::optional<GambleResult> forced) {
  DoubleGamble& gamble = play.machine.gamble;
  const int stake = gamble.InPlay();
  if (WinsGamble(play, stake, 2 * stake, forced)) play.result.doubled = 2 * stake;
  gamble.remaining += play.result.doubled - stake;
  EndTurn(play);
}

}  // namespace devserver
