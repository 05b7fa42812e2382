#pragma once

#include <optional>
#include <string>

#include "core/status_records.h"
#include "platform/animation/animator.h"
#include "platform/runtime/run_scoped.h"
#include "platform/services/clock.h"
#include "shop/product_tile.h"

namespace zerrow {

// The free bag of coins on the shop's first tile, which the player may claim once in each interval.
// While it refills, the tile counts down and the purchaser sells it like any pack. The backend has
// the last word: after a refusal the bag counts by the server's clock instead of the device's.
class HourlyLoyalty final : public Component {
 public:
  static inline RunScoped<bool> canBuyLoyalty{false};  // The bag is counting down.
  static inline RunScoped<bool> RecurringIsBeingRedeemed{false};
  // The last redeem's reply, and its date.
  static inline RunScoped<std::optional<Recurring>> recurringResponse;
  static inline RunScoped<DateTime> serverTime;

  ProductTile* _recurringGO = nullptr;
  Animator* _recurringAnim = nullptr;  // "ON" while the bag is free
  Sprite _productNormalBgSprt;
  Sprite _productRedeemBgSprt;

  void RedeemRecurring();
  // By the bag's clock, which is `GetCurrentTime`.
  TimeSpan TimeUntilNextRecurring() const;
  DateTime GetCurrentTime() const;

 private:
  void Start() override { StartRoutine(Init()); }
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;

  Routine Init();
  bool IsFree() const { return TimeUntilNextRecurring() <= TimeSpan::zero(); }
  void SwitchTo(bool isFree);
  void RecurringAnimatorController();
  void SetCooldown();
  void InitCountdown();
  Routine LoyaltyCountdown();

  Routine GetRecurring();
  Routine RewardUserAndUpdateCooldownTime();
  void SetNewRecurringtime();
  void OS_NextRecurringNotification() const;
  static void DeleteOSNotification();

  std::string _lastReedemDate;
  std::string _recurringTime;  // The interval.
  double _rewardCooldown = 0;  // The same in seconds.
  int _loyaltyCountdownTime = 0;
  bool _isCheating = false;  // The bag's clock stands at `serverTime`.
  bool _loyaltyInit = false;
  bool _redeemableState = false;      // The bag is free.
  bool _lastRedeemableState = false;  // What the tile last switched to.
  DateTime _lastTimeForeground;
  RoutineHandle _countdown;
};

}  // namespace zerrow
