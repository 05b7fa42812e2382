/*
 * Pays a reward on a card by running two routines at once, one rolling the coins into the bank and
 * one filling the badge. Each raises its own flag when done, and PayOut waits for both before it
 * writes the amount back. GrowTo, the frame-by-frame ramp behind the badge, also drives the
 * mission's progress bar.
 */
#include "missions/reward_card.h"

#include <algorithm>

#include "core/brelix.h"
#include "core/game_manager.h"
#include "missions/mission_absolute_controller.h"
#include "platform/runtime/frame.h"
#include "shell/odometer_manager.h"

namespace zerrow {
namespace {

constexpr float kBadgeFillsPerSecond = 2;

}  // namespace

Routine GrowTo(float* value, float target, float rate) {
  // A value already at or above the target ends the routine without waiting a frame.
  while (*value < target) {
    co_await NextFrame();
    *value = std::min(*value + rate * Time::Delta(), target);
  }
}

Color RewardCard::TextColor(bool collected) {
  const auto& missions = MissionAbsoluteController::instance();
  return collected ? missions._unavailableOpacityColor : missions._availableOpacityColor;
}

void RewardCard::SetTextColors(bool collected) {
  for (Label* label : {_rewardTMP, _titleTMP, _descriptionTMP}) label->color = TextColor(collected);
}

void RewardCard::ShowBadge() {
  _badgeImg->fillAmount = 1;
  _badgeTextImg->SetEnabled(true);
}

Routine RewardCard::PayOut(int prize) {
  StartRoutine(ChargeCoins(prize));
  StartRoutine(FillBadge());
  co_await WaitUntil([this] { return _coinsCharged && _badgeDisplayed; });
  // The drain leaves the label empty; a collected reward still shows what it was, dimmed, as it
  // will the next time the panel opens.
  ShowPrize(prize);
}

void RewardCard::ShowPrize(int prize) { _rewardTMP->SetText(Brelix::IntToMinString(prize, true)); }

Routine RewardCard::FillBadge() {
  // At 2 fills a second an empty badge takes half a second; its caption appears only once it is
  // full.
  co_await GrowTo(&_badgeImg->fillAmount, 1, kBadgeFillsPerSecond);
  ShowBadge();
  _badgeDisplayed = true;
}

Routine RewardCard::ChargeCoins(int prize) {
  co_await OdometerManager::instance().DrainIntoBank(_rewardTMP, prize);
  // The reward is added to the game status after the drain, and the flag goes up last, so PayOut
  // cannot end before the reward is counted.
  GameManager::instance().gameStatus.AddReward(prize);
  _coinsCharged = true;
}

}  // namespace zerrow
