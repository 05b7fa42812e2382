/*
 * Keeps two measures of the bag: the clock decides whether it is free, and a count of seconds
 * drives the tile's text and look. Once Init has loaded the dates, Update compares the clock's
 * verdict with the last one each frame, and SwitchTo brings the count, the tile and the purchase
 * flag into line. A claim runs from RedeemRecurring through the server request to the reward,
 * which stores a new date; Update then sees the bag as taken and starts the next countdown.
 */
#include "shop/hourly_loyalty.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/brelix.h"
#include "core/game_manager.h"
#include "platform/runtime/services.h"
#include "platform/services/dates.h"
#include "platform/services/preferences.h"
#include "platform/services/push_service.h"
#include "shell/marquee_manager.h"
#include "shop/countdown.h"
#include "shop/prices.h"
#include "shop/purchaser.h"

namespace zerrow {
namespace {

constexpr char kIsFreeParameter[] = "ON";
constexpr char kRedeemedKey[] = "RecurringHasBeenRedeemed";
constexpr char kReminderTitle[] = "💰 Bolsita disponible 💰";
constexpr char kReminderText[] = "✔ ¡Entra y recógela! ✔";

std::string BagPriceText() {
  // Without store settings the text stays empty, since indexing an empty list would be undefined.
  const std::vector<StoreProduct>& products = GameManager::instance().settings.store.products;
  return products.empty() ? "" : PointPriceText(products[Purchaser::kBagRate].finalPrice);
}

}  // namespace

Routine HourlyLoyalty::Init() {
  co_await UntilGameIsLoaded();
  const GameManager& game = GameManager::instance();
  _recurringGO->node().Get<ButtonPressed>()->onPressed.Bind(*this, &HourlyLoyalty::RedeemRecurring);
  _recurringGO->coinsText->SetText(
      Brelix::IntToFormatString(game.settings.mobile.recurringBonusPrize));

  _lastReedemDate = game.user.lastRecurringBonusRedeemDate;
  _recurringTime = game.settings.mobile.recurringBonusInterval;
  _rewardCooldown = IntervalSeconds(_recurringTime);
  // The full interval is the starting count, which SetCooldown keeps if CountdownFrom falls back
  // to the previous value.
  _loyaltyCountdownTime = WholeSeconds(FromSeconds(_rewardCooldown));
  _lastTimeForeground = DeviceNow();
  SetCooldown();
  _redeemableState = IsFree();
  // Called without comparing states: both flags start false, so Update alone would see no change
  // for a bag that is still refilling and would never start its countdown.
  SwitchTo(_redeemableState);
  _loyaltyInit = true;
}

void HourlyLoyalty::Update() {
  if (!_loyaltyInit) return;
  _redeemableState = IsFree();
  if (_redeemableState != _lastRedeemableState) SwitchTo(_redeemableState);
}

void HourlyLoyalty::SwitchTo(bool isFree) {
  _lastRedeemableState = isFree;
  if (isFree) {
    // The ticks can lag behind the clock, and the tile's look goes by them.
    _loyaltyCountdownTime = std::min(_loyaltyCountdownTime, 0);
  } else {
    // A clock set back makes a free bag count again, from what the clock now leaves: a tile that
    // still said "GRATIS" would sell the bag under that word.
    SetCooldown();
    // With 0.4 seconds left the count truncates to 0, which the tile would draw as free; at least
    // 1 keeps it in step with the clock.
    _loyaltyCountdownTime = std::max(_loyaltyCountdownTime, 1);
  }
  // Reads the count, so it has to follow the corrections above.
  RecurringAnimatorController();
  _recurringGO->timerImg->SetEnabled(!isFree);
  _recurringGO->timerText->SetEnabled(!isFree);
  canBuyLoyalty = !isFree;
  if (!isFree) InitCountdown();
}

void HourlyLoyalty::RecurringAnimatorController() {
  const bool isFree = _loyaltyCountdownTime <= 0;
  _recurringGO->backgroundImg->sprite = isFree ? _productRedeemBgSprt : _productNormalBgSprt;
  _recurringGO->priceText->SetText(isFree ? "GRATIS" : BagPriceText());
  _recurringAnim->SetBool(kIsFreeParameter, isFree);
}

DateTime HourlyLoyalty::GetCurrentTime() const { return _isCheating ? *serverTime : DeviceNow(); }

TimeSpan HourlyLoyalty::TimeUntilNextRecurring() const {
  // Zero or negative means free. An unreadable date or interval puts the end in the distant past,
  // so the bag is then free too.
  return EndOfCooldown(_lastReedemDate, _recurringTime) - GetCurrentTime();
}

void HourlyLoyalty::SetCooldown() {
  _loyaltyCountdownTime =
      CountdownFrom(TimeUntilNextRecurring(), _rewardCooldown, _loyaltyCountdownTime);
}

void HourlyLoyalty::InitCountdown() {
  Brelix::Log(fmt::format("INIT COUNTDOWN!!! loyaltyCountdownTime: {}", _loyaltyCountdownTime),
              Brelix::Green);
  _recurringGO->timerText->SetText(CountdownText(_loyaltyCountdownTime));
  // A countdown still running would take its own second off the same count, and the time would run
  // at double speed.
  _countdown.Stop();
  _countdown = StartRoutine(LoyaltyCountdown());
}

Routine HourlyLoyalty::LoyaltyCountdown() {
  // The first pass does not wait: a count of 5 goes to 4 at once, reaches 0 four ticks later, and
  // the loop ends after the fifth.
  for (SecondTicker ticker; _loyaltyCountdownTime > 0; co_await ticker.Next()) {
    --_loyaltyCountdownTime;
    _recurringAnim->SetBool(kIsFreeParameter, false);
    _recurringGO->timerText->SetText(CountdownText(_loyaltyCountdownTime));
    services().preferences->SetInt(kRedeemedKey, 1);
  }
  _rewardCooldown = IntervalSeconds(_recurringTime);
  // While the bag goes by `serverTime`, the time left does not shrink, so the end of this count is
  // what hands the decision back to the device's clock.
  _isCheating = false;
  services().preferences->SetInt(kRedeemedKey, 0);
}

// The time away is measured on the device alone, since the server's clock stands still here.
void HourlyLoyalty::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) {
    // The count may drop below zero, as with 30 seconds left and 90 away, giving -60; the
    // countdown loop ends on that just as on 0.
    _loyaltyCountdownTime -= WholeSeconds(DeviceNow() - _lastTimeForeground);
  } else {
    _lastTimeForeground = DeviceNow();
  }
}

void HourlyLoyalty::RedeemRecurring() {
  // A bag that is counting down is left to the purchaser, which has its own listener on the shop's
  // buttons.
  if (*RecurringIsBeingRedeemed || *canBuyLoyalty || Purchaser::instance().m_PurchaseInProgress) {
    return;
  }
  if (Scenes::IsLoading()) return;  // The redeem would die with the shop, and keep its lock.
  // Set before the request starts, so that a second press meets the check above.
  RecurringIsBeingRedeemed = true;
  MarqueeManager::instance().SetButtonsInteractables(false);
  Brelix::Log("INITIALIZING RECURRING.... ");
  StartRoutine(GetRecurring());
}

Routine HourlyLoyalty::GetRecurring() {
  co_await GameManager::instance().apiManager.SendToServer(APICommands::PrepareGetRecurring(),
                                                           APIManager::GET_RECURRING);
  // The lock and the disabled buttons last until the coins have been charged, not just until the
  // reply arrives.
  co_await RewardUserAndUpdateCooldownTime();
  RecurringIsBeingRedeemed = false;
  MarqueeManager::instance().SetButtonsInteractables(true);
  Brelix::Log("FINISHING RECURRING....");
}

Routine HourlyLoyalty::RewardUserAndUpdateCooldownTime() {
  // Checked again because Update may have switched the bag to counting down while the request was
  // under way. GetRecurring still releases the lock after this return.
  if (*canBuyLoyalty) {
    Brelix::Log("YIELD BREAK ...");
    co_return;
  }
  MarqueeManager::instance().shopNotifications->ShowBulletSprite(false, Purchaser::kBagBullet);
  Brelix::Log("REWARDING USER ...");
  if (!*recurringResponse) co_return;

  const Recurring reply = **recurringResponse;
  // Set before SetCooldown, which measures from whichever clock this flag selects.
  _isCheating = !reply.redeemed;
  if (reply.redeemed) {
    // The new date comes first, since SetCooldown counts from it and the tile's look then follows
    // the count. All of it precedes the coins, so the tile already shows the refill while they
    // drain.
    SetNewRecurringtime();
    OS_NextRecurringNotification();
    SetCooldown();
    RecurringAnimatorController();
    co_await Purchaser::instance().ChargeCoins(reply.prize, Purchaser::kBagRate);
  } else {
    SetCooldown();
  }
  Purchaser::instance().m_PurchaseInProgress = false;
}

void HourlyLoyalty::SetNewRecurringtime() {
  _lastReedemDate = FormatLocalDateTime(DeviceNow());
  // The game's copy feeds Purchaser::GetNextRecurringTime, and the next HourlyLoyalty reads it in
  // Init.
  GameManager::instance().user.lastRecurringBonusRedeemDate = _lastReedemDate;
}

void HourlyLoyalty::OS_NextRecurringNotification() const {
  // A missing preference reads as 1, so reminders are on until switched off.
  if (services().preferences->GetInt(MarqueeManager::kFreeCoinsKey, 1) == 0) {
    return Brelix::Log("Las notificaciones de la bolsita están desactivadas...");
  }
  // A claim at 10:00 UTC with a four-hour interval schedules the reminder for 14:00 UTC.
  const PushNotification reminder{
      .headings = {{"es", kReminderTitle}, {"en", kReminderTitle}},
      .contents = {{"es", kReminderText}, {"en", kReminderText}},
      .include_player_ids = {GameManager::instance().osUserId()},
      .collapse_id = "recurring_notification",
      .send_after = FormatLongUtcDateTime(DeviceNow() + FromSeconds(_rewardCooldown)),
      .android_sound = "notification",
      .ios_sound = "notification.wav"};
  // The callback captures nothing, so it does not depend on this component still being there when
  // the answer comes.
  services().push->PostNotification(reminder, [](bool posted, const std::string& answer) {
    Brelix::Log((posted ? "Notification posted successful!\n" : "Notification failed to post:\n") +
                answer);
    DeleteOSNotification();
  });
}

void HourlyLoyalty::DeleteOSNotification() {
  services().push->ClearNotifications();
  Brelix::Log("********************NOTIFICATION DELETED");
}

}  // namespace zerrow
