/*
 * Fills the hook table through which lower folders call the shop without including it. Most
 * entries forward to the one Purchaser; the token and the loyalty response are written straight
 * into static members. FillShopHooks has to run before any of these hooks is called.
 */
#include "shop/shop_hooks.h"

#include "core/hooks.h"
#include "shop/hourly_loyalty.h"
#include "shop/purchaser.h"

namespace zerrow {
namespace {

Purchaser& Seller() { return Purchaser::instance(); }

}  // namespace

void FillShopHooks() {
  auto& purchaser = hooks().purchaser;
  purchaser.SetPurchaseToken = [](const std::optional<PurchaseToken>& token) {
    Purchaser::purchaseToken = token;
  };
  purchaser.PurchaseValidationCallbackSuccess = [](const std::string& productCoinsData) {
    Seller().PurchaseValidationCallbackSuccess(productCoinsData);
  };
  purchaser.PurchaseValidationCallbackError = [](int httpStatus) {
    Seller().PurchaseValidationCallbackError(httpStatus);
  };
  purchaser.PurchaseErrorRelease = [] { Seller().PurchaseErrorRelease(); };
  // Does more than clear the flag: crediting under way is stopped and finished too.
  purchaser.ClearPurchaseInProgress = [] { Seller().AbandonForReload(); };
  purchaser.CheckIfProductsChanged = [] { Seller().CheckIfProductsChanged(); };
  // The check is a routine, so it has to be started on the purchaser rather than just called.
  purchaser.CheckNotificationBullets = [] {
    Seller().StartRoutine(Seller().CheckNotificationBullets());
  };

  hooks().loyalty.SetRecurringResponse = [](const std::optional<Recurring>& response,
                                            DateTime serverTime) {
    HourlyLoyalty::recurringResponse = response;
    HourlyLoyalty::serverTime = serverTime;
  };
}

}  // namespace zerrow
