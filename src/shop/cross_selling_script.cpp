/*
 * One routine carries the offer from start to popup, waiting at each stage for the game, its
 * notifications and the other popups. A second routine pulses the button meanwhile and watches the
 * popup's enabled state to know when to end. The date of the last automatic opening lives in the
 * preferences, so it outlasts the run.
 */
#include "shop/cross_selling_script.h"

#include "core/brelix.h"
#include "core/game_manager.h"
#include "platform/animation/tween.h"
#include "platform/runtime/services.h"
#include "platform/services/dates.h"
#include "platform/services/device.h"
#include "platform/services/preferences.h"
#include "shell/one_signal_manager.h"
#include "shell/popup_manager.h"
#include "shop/countdown.h"

namespace zerrow {
namespace {

constexpr Vec2 kPulseScale{1.1f, 1.2f};
constexpr float kPulseSeconds = 0.5f;
constexpr float kPulsePauseSeconds = 1;

bool WasShownToday() {
  const auto shown =
      ParseDateTime(services().preferences->GetString(CrossSellingScript::kLastShownKey));
  // No readable date, as on a first run, counts as not shown.
  if (!shown) return false;
  const LocalDay then = ToLocalDay(*shown);
  const LocalDay today = ToLocalDay(DeviceNow());
  // Day 365 of last year against day 1 of this one passes the day test but fails the year test, so
  // the popup may open again.
  return then.year >= today.year && then.dayOfYear >= today.dayOfYear;
}

}  // namespace

Routine CrossSellingScript::Offer() {
  const GameManager& game = GameManager::instance();
  co_await WaitUntil([&] { return game.canShowCrossSelling; });
  if (!game.settings.mobile.crossSellingSettings.enabled) co_return;
  crossSellingCanvasBtn->SetEnabled(true);
  StartRoutine(Pulse());

  co_await WaitUntil([&] { return game.settings.notifications.empty(); });
  co_await PopupManager::instance().UntilIdle();
  if (WasShownToday()) co_return;
  services().preferences->SetString(kLastShownKey, FormatLocalDateTime(DeviceNow()));
  crossSellingCanvasPopup->SetEnabled(true);
}

Routine CrossSellingScript::Pulse() {
  // The popup is looked at only after each pulse and pause, about every 1.5 seconds, so one opened
  // and closed in between does not end the pulsing.
  do {
    pellaroSlotButton->localScale = kPulseScale;
    co_await Scale(*pellaroSlotButton, 1, kPulseSeconds).Ease(Ease::OutElastic);
    co_await WaitSeconds(kPulsePauseSeconds);
  } while (!crossSellingCanvasPopup->enabled());
}

void CrossSellingScript::GoToStore() {
  Brelix::Log("GOING TO STORE");
  OneSignalManager::instance().SetOneSignalTag(OneSignalManager::TAG::HAS_PELLARO_SLOTS,
                                               BoolText(true));
  services().device->OpenUrl(GameManager::instance().settings.mobile.crossSellingSettings.storeUrl);
}

}  // namespace zerrow
