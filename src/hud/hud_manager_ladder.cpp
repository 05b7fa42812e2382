/*
 * Opens the ladder where a prize can be played for a higher multiplier or for bonos, and moves the
 * winnings out of it. ActivaUpOrBonusPopup lays out the rungs and starts OpenLadder, which
 * animates a closed popup and sets the two options blinking. The collecting routines end the
 * blinking first, then move the amount to the bank or the bonos counter, with _isAnimating true in
 * the meantime.
 */
#include <algorithm>

#include "core/game_manager.h"
#include "hud/gamble_display.h"
#include "hud/hud_manager.h"
#include "hud/up_or_bonus_prize.h"
#include "platform/animation/tween.h"
#include "shell/odometer_manager.h"

namespace zerrow {
namespace {

constexpr float kPrizeSwellScale = 1.2f;
constexpr float kPrizeSwellSeconds = 0.3f;
constexpr float kPrizeSettleSeconds = 0.15f;
constexpr float kShakeSeconds = 0.3f;
constexpr float kShakeStrength = 9;
constexpr int kShakeVibrato = 20;

}  // namespace

// The multipliers must be in ascending order, because the binary searches rely on it. With 2, 4,
// 8, 12, 16 and a current multiplier of 8, the next is 12 and the others are 2, 4 and 16. Two of
// those lie below 8, so the current prize gets child index childCount - 3.
void HUDManager::ActivaUpOrBonusPopup(std::span<const int> multipliers) {
  const int current = UpOrBonusPrize::CurrentMultiplier();
  // On or beyond the top there is nothing more to climb to than the prize in hand.
  const auto above = std::upper_bound(multipliers.begin(), multipliers.end(), current);
  const int next = above == multipliers.end() ? current : *above;

  std::vector<int> others(multipliers.begin(), multipliers.end());
  std::erase_if(others, [=](int entry) { return entry == current || entry == next; });
  // A multiplier that has no rung of its own pushes the lowest ones off the ladder.
  const size_t shown = std::min(others.size(), _upOrBonusPrizes.size());
  others.erase(others.begin(), others.end() - shown);

  // Filling runs backwards, so the smallest multiplier takes the last rung.
  auto rung = _upOrBonusPrizes.rbegin();
  for (const int entry : others) (*rung++)->SetPrize(entry);
  const auto below = std::lower_bound(others.begin(), others.end(), current) - others.begin();
  _upOrBonusActualPrize->SetActualPrize(_upOrBonusPanel->childCount() - 1 - below, next);

  // Widened before multiplying, so the product is computed in 64 bits.
  _upOrDoublePrize = std::int64_t{GameManager::instance().gameStatus.bet} * current;
  StartRoutine(OpenLadder());
}

Routine HUDManager::OpenLadder() {
  // A ladder that is already open skips the entrance and goes straight back to blinking.
  if (!_upOrBonusHUD->activeSelf()) {
    PlayClip(kLadderOpens);
    co_await ShowPopupIE(true);
    Node& prize = *_upOrBonusActualPrize->prizeText->node().parent();
    co_await Scale(prize, kPrizeSwellScale, kPrizeSwellSeconds);
    PlayClip(kRungSettles);
    co_await Scale(prize, 1, kPrizeSettleSeconds);
    co_await ShakePosition(*_upOrBonusHUD, kShakeSeconds, kShakeStrength, kShakeVibrato);
    StartAudioLoop(kLadderLoop);
  }
  // Started, not awaited: the blinking lasts until it is stopped, and awaiting it would hold back
  // canPlayUpDouble.
  StartRoutine(_upOrBonusActualPrize->BlinkingPrizes());
  canPlayUpDouble = true;
}

Routine HUDManager::StopUpOrBonusBlink(bool cobra) {
  return _upOrBonusActualPrize->StopBlinkingPrizes(cobra);
}

Routine HUDManager::CobraPremioUpOrBonus() {
  _isAnimating = true;
  co_await StopUpOrBonusBlink(true);
  co_await OdometerManager::instance().DrainIntoBank(_upOrBonusActualPrize->prizeText,
                                                     _upOrDoublePrize);
  _isAnimating = false;
}

Routine HUDManager::CobraPremioUpOrBonusMax() {
  UpOrBonusPrize& rung = *_upOrBonusActualPrize;
  _isAnimating = true;
  co_await rung.CobraMaxPrize();
  // Uses the next prize's label and amount, as SetActualPrize left them, not the prize in hand.
  co_await OdometerManager::instance().DrainIntoBank(rung._nextPrizeText,
                                                     rung.nextPrizePublicValue);
  _isAnimating = false;
}

Routine HUDManager::ConsigueBonosUpOrBonus() {
  Label& bonos = *_upOrBonusActualPrize->bonusText;
  _isAnimating = true;
  co_await StopUpOrBonusBlink(false);
  bonos.SetText("");
  co_await OdometerManager::instance().MoveValue(bonos, _bonosText, WonBonos(),
                                                 _doubleMovingValueTime);
  _isAnimating = false;
}

}  // namespace zerrow
