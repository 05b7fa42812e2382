// The purchaser's start, its offset to the server's clock and the shop button's bullets.
#include "shop/purchaser.h"

#include "core/brelix.h"
#include "core/game_manager.h"
#include "core/scene_names.h"
#include "platform/runtime/services.h"
#include "platform/services/dates.h"
#include "platform/services/preferences.h"
#include "shell/marquee_manager.h"
#include "shop/countdown.h"
#include "shop/shop_script.h"

namespace zerrow {
namespace {

// Lights the bullet for an offer whose id differs from the noticed one. When there is no offer the
// noticed id is forgotten, so the same offer counts as new if it returns.
void CheckOfferBullet(ButtonNotification& shopButton) {
  const std::string& offerId = GameManager::instance().settings.store.offerId;
  Preferences& preferences = *services().preferences;
  const bool isShowing = shopButton.bulletInLoop[Purchaser::kOfferBullet];
  if (offerId.empty()) {
    preferences.DeleteKey(Purchaser::kNoticedOfferKey);
    if (isShowing) shopButton.ShowBulletSprite(false, Purchaser::kOfferBullet);
    return;
  }
  const std::string noticed = preferences.GetString(Purchaser::kNoticedOfferKey);
  if (isShowing || noticed == offerId) return;
  if (preferences.HasKey(Purchaser::kNoticedOfferKey)) Brelix::Log(noticed);
  shopButton.ShowBulletSprite(true, Purchaser::kOfferBullet);
}

}  // namespace

// Without the platform's services the store stays closed for the whole run.
void Purchaser::Start() {
  services().store->InitializeServices([self = Ref(this)](bool succeeded) {
    // The Ref covers an answer that arrives after the purchaser has gone.
    if (!self || !succeeded) return;
    self->StartRoutine(self->CalculateTimeSpanOffsetStart());
    self->StartRoutine(self->SetProductNamesIE());
  });
}

void Purchaser::OnApplicationFocus(bool hasFocus) {
  // Gaining focus before the game has loaded also takes the else branch; the first offset then
  // comes from CalculateTimeSpanOffsetStart.
  if (hasFocus && GameManager::instance().gameStatus.gameIsLoaded) {
    StartRoutine(CalculateTimeSpanOffset());
  } else {
    updateTimeOffset = false;
  }
}

Routine Purchaser::CalculateTimeSpanOffsetStart() {
  Brelix::Log("CalculateTimeSpanOffsetStart");
  co_await UntilGameIsLoaded();
  SetTimeOffset(GameManager::instance().apiManager.GetServerTime());
}

Routine Purchaser::CalculateTimeSpanOffset() {
  Brelix::Log("CalculateTimeSpanOffset");
  // The server time below is read only after the ping has finished.
  co_await GameManager::instance().GetPing();
  SetTimeOffset(GameManager::instance().GetServerTimeStatusRefresh());
  updateTimeOffset = true;
}

void Purchaser::SetTimeOffset(DateTime serverTime) {
  // A server at 12:00:05 and a device at 12:00:00 give +5 seconds, to be added to device time. The
  // device's clock is read here, so any delay since `serverTime` was obtained goes into the
  // offset.
  timeOffset = serverTime - DeviceNow();
  Brelix::Log("Server Time: " + FormatIsoDateTime(serverTime));
  Brelix::Log("My time: " + FormatIsoDateTime(DeviceNow()));
  Brelix::Log("Time Offset: " + FormatTimeSpan(timeOffset));
}

Routine Purchaser::CheckNotificationBullets() {
  const MarqueeManager& marquee = MarqueeManager::instance();
  // Both flags must hold at the same moment, and only afterwards is the marquee's shop button
  // dereferenced.
  co_await WaitUntil([&] { return marquee.marqueeIsLoaded && marquee.marqueeIsShowing; });
  co_await UntilGameIsLoaded();

  ButtonNotification& shopButton = *marquee.shopNotifications;
  if (Scenes::ActiveName() != kShopScene) CheckOfferBullet(shopButton);
  // A bullet already in the loop is not added twice. A date that cannot be read lies in the past,
  // so the bag then counts as ready.
  if (!shopButton.bulletInLoop[kBagBullet] && GetNextRecurringTime() <= DeviceNow()) {
    shopButton.ShowBulletSprite(true, kBagBullet);
  }
}

DateTime Purchaser::GetNextRecurringTime() const {
  const GameManager& game = GameManager::instance();
  return EndOfCooldown(game.user.lastRecurringBonusRedeemDate,
                       game.settings.mobile.recurringBonusInterval);
}

}  // namespace zerrow
