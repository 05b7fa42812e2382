// One purchase: token, store, validation and coins, or the report of its failure.
#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "core/brelix.h"
#include "core/game_manager.h"
#include "core/lookups.h"
#include "core/scene_names.h"
#include "platform/services/json.h"
#include "shell/firebase_manager.h"
#include "shell/marquee_manager.h"
#include "shell/odometer_manager.h"
#include "shell/popup_manager.h"
#include "shop/hourly_loyalty.h"
#include "shop/purchaser.h"
#include "shop/shop_script.h"
#include "shop/store_receipts.h"

namespace zerrow {
namespace {

using enum PopupManager::PopupType;

// Statuses below this count as a verdict on the purchase; from 500 up the store is not told to
// close it.
constexpr int kFirstServerError = 500;
constexpr float kRefillPauseSeconds = 0.25f;
constexpr float kRefillSeconds = 0.5f;

// Clamps before the cast, so a sum too big for an int becomes the largest int instead of wrapping:
// 3000000000 gives 2147483647, and -5 gives 0.
int Narrow(int64_t coins) {
  return static_cast<int>(std::clamp<int64_t>(coins, 0, std::numeric_limits<int>::max()));
}

PopupManager& Popups() { return PopupManager::instance(); }

// Its button is what releases the lock, so the popup must not be dropped.
Routine EnsureErrorPopup() {
  // With the error popup already on screen, its button will do the release, so a second one is not
  // queued.
  if (Popups().shownType() == PURCHASE_ERROR) co_return;
  co_await Popups().UntilIdle();
  Popups().ShowPopup(PURCHASE_ERROR);
}

// `handled` is written while the request runs, so it must outlive the routine. Callers keep it in
// their own coroutine frame and await the result at once.
Routine PostForValidation(PurchaseResult result, bool* handled) {
  return GameManager::instance().apiManager.TrySendToServer(
      APICommands::ValidatePurchaseReceipt(result), APIManager::VALIDATE_PURCHASE, handled);
}

void AnnouncePurchase(const InAppProduct& product, int64_t coins) {
  Popups().ShowPopup(PURCHASE_SUCCESS);
  Brelix::Log(fmt::format("PRODUCT VALIDATED WITH COINS {}", coins));
  FirebaseManager::LogEvent("no_credits_purchaseValidated",
                            {{"user_id", GameManager::instance().user.code},
                             {"consumibleName", product.id},
                             {"price", fmt::format("{}", product.localizedPrice)},
                             {"coins", std::to_string(coins)}});
}

}  // namespace

// The checks run before anything is changed, so a refused press leaves no state behind. Once the
// lock is taken, every way out has to lead to its release, through the error popup's button or the
// end of the purchase.
void Purchaser::ProductButtonPressed(const std::string& consumibleName, bool isLoyalty) {
  const GameManager& game = GameManager::instance();
  if (!game.gameStatus.gameIsLoaded) return Brelix::Log("Game is not yet loaded");
  if (!IsInitialized()) return Popups().ShowPopup(PURCHASES_UNAVAILABLE);
  if (m_PurchaseInProgress || *HourlyLoyalty::RecurringIsBeingRedeemed) return;
  if (isLoyalty && !*HourlyLoyalty::canBuyLoyalty) return;
  if (Scenes::IsLoading()) return;  // The coins would find no shop to be shown in.

  _isRestoringTransaction = false;
  // Taken before the first request is sent, so a second press during the wait is turned away by
  // the check above.
  m_PurchaseInProgress = true;
  MarqueeManager::instance().SetButtonsInteractables(false);
  // The lock is already held here. Returning without the popup would leave the shop's buttons off.
  if (!ProductOnSale(consumibleName)) {
    StartRoutine(EnsureErrorPopup());
    return;
  }

  const ProductData productData{GetRateConversion(consumibleName), game.settings.store.offerId,
                                game.gameName};
  Brelix::Log("Selected Product ::: " + consumibleName);
  Brelix::Log(fmt::format("Selected Rate ::: {}", productData.rateId));
  // The routine takes both arguments by value, because it waits for the token request and goes on
  // after this call and its references are gone.
  StartRoutine(StartBuyingProcessFromButton(productData, consumibleName));
}

// After a failed request, here and below, the failure's popup has already released the lock.
Routine Purchaser::StartBuyingProcessFromButton(ProductData productData, std::string name) {
  bool handled = false;
  co_await GameManager::instance().apiManager.TrySendToServer(
      APICommands::InitPurchases(productData), APIManager::PURCHASE_TOKEN, &handled);
  if (handled) InitiatePurchaseAtStoreFromButton(name);
}

// Looks the product up again by name, since the token request lay in between and no pointer is
// held across it. A missing token or product ends in the error popup, which releases the lock.
void Purchaser::InitiatePurchaseAtStoreFromButton(const std::string& name) {
  const InAppProduct* product = ProductOnSale(name);
  if (*purchaseToken && product) {
    Brelix::Log("Initiating Purchase at Store from Button");
    return m_StoreController->InitiatePurchase(*product);
  }
  // The token is tested first, so when both are missing the log names the token.
  Brelix::LogError(*purchaseToken ? "Purchaser Error: Product not found or not available"
                                  : "Purchaser Error: Token null");
  StartRoutine(EnsureErrorPopup());
}

// Takes fresh and restored purchases alike. The answer is Pending in each case, and the store gets
// its confirmation later, from the validation callbacks.
PurchaseProcessingResult Purchaser::ProcessPurchase(const InAppProduct& product) {
  Brelix::Log("PurchaseProcessingResult... " + product.id);
  // The product, the token and the restore flag hold one purchase at a time, so a second one is
  // left pending with the store.
  if (_validationInProgress) {
    Brelix::LogError("Validation in progress... try again later");
    return PurchaseProcessingResult::Pending;
  }
  _validationInProgress = true;
  _purchasedProduct = product;
  // No lock means that no button press led here, so this is an earlier purchase coming back. It
  // takes the lock itself, and the flag later spares the player the error popup and the coin
  // animation.
  if (!m_PurchaseInProgress) {
    Brelix::Log("Purchase in progress FALSE -> Restoring transaction!");
    _isRestoringTransaction = true;
    m_PurchaseInProgress = true;
    // A restore made no token request, so a default token is put in place. One that is already
    // there is kept.
    if (!*purchaseToken) {
      Brelix::Log("TOKEN NULL!! Restoring...");
      purchaseToken->emplace();
    }
  }
  StartRoutine(PurchaseValidation(product));
  return PurchaseProcessingResult::Pending;
}

// An unreadable receipt, or a product that the store controller does not know, goes the failure
// way. Otherwise the receipt is posted as authorized and the routine just ends: coins,
// confirmation and release belong to the validation callbacks.
Routine Purchaser::PurchaseValidation(InAppProduct product) {
  Brelix::Log(fmt::format("PurchaseValidation: _isRestoringTransaction = {}",
                          BoolText(_isRestoringTransaction)));
  const std::optional<Receipt> receipt = GetValidationReceipt(product);
  if (!receipt) {
    OnPurchaseFailed(product, PurchaseFailureReason::Unknown);
  } else if (!m_StoreController->WithID(product.id)) {
    Brelix::Log("Product not found!");
    co_await FinishFailedPurchase({.receipt = *receipt});
  } else {
    Brelix::Log("Producto encontrado!!");
    Brelix::Log("Init Validate...");
    bool handled = false;
    co_await PostForValidation({*receipt, kAuthorizedStatus}, &handled);
  }
}

std::optional<Receipt> Purchaser::GetValidationReceipt(const InAppProduct& product) const {
  const std::optional<Receipt> receipt = ReadPaidReceipt(product);
  if (!receipt) return std::nullopt;
  Brelix::Log("Receipt payload with token: ");
  return WithOwnFields(*receipt);
}

// Overwrites three fields of its own copy, for paid and failed receipts alike. `Delayed` tells the
// backend that the purchase is a restore. It reads the purchaser's current state, so it must run
// before FinishPurchaseProcess clears that.
Receipt Purchaser::WithOwnFields(Receipt receipt) const {
  receipt.Token = OrEmpty(*purchaseToken).purchaseToken;
  receipt.GameID = GameManager::instance().gameName;
  receipt.Delayed = _isRestoringTransaction;
  return receipt;
}

// Does nothing once the purchase has been cleared, as there is no product left to confirm or
// credit.
void Purchaser::PurchaseValidationCallbackSuccess(const std::string& productCoinsData) {
  if (!_purchasedProduct) return;
  // Confirmed before the routine starts, since the routine clears `_purchasedProduct` when it
  // ends.
  m_StoreController->ConfirmPendingPurchase(*_purchasedProduct);
  // The handle is kept so that AbandonForReload can stop the crediting halfway.
  _crediting = StartRoutine(SendCoinsToUser(productCoinsData, *_purchasedProduct));
}

// A restore fails silently, as the player pressed nothing. A status of 400 confirms the purchase,
// so the store closes it; 503 leaves it pending. The lock is released in both cases.
void Purchaser::PurchaseValidationCallbackError(int httpStatus) {
  if (_isRestoringTransaction) {
    Brelix::Log("Purchase Error: Perdonamos el Popup");
  } else {
    Brelix::Log("Purchase Error: Mostramos el Popup");
    Popups().ShowPopup(PURCHASE_ERROR);
  }
  // A server that broke down has not judged the purchase, which comes back as a restore.
  if (_purchasedProduct && httpStatus < kFirstServerError) {
    m_StoreController->ConfirmPendingPurchase(*_purchasedProduct);
  }
  FinishPurchaseProcess();
}

// Unreadable data and zero coins are only logged, but still reach the release at the end. A
// restore gets the success popup without the drain, and so without the AddReward in ChargeCoins.
Routine Purchaser::SendCoinsToUser(std::string productCoinsData, InAppProduct product) {
  const auto granted = json::Read<ProductCoins>(productCoinsData);
  if (granted && granted->Coins != 0) {
    AnnouncePurchase(product, granted->Coins);
    comesFromNoCreditsPopup = false;
    if (!_isRestoringTransaction) co_await DrainPurchase(granted->Coins, product.id);
  } else {
    Brelix::Log(granted ? "PRODUCT VALIDATED BUT COINS ZERO" : "PRODUCT VALIDATED BUT COINS NULL");
    if (!_isRestoringTransaction) {
      Brelix::Log("waiting for popup");
      // Keeps the lock until the popups are gone.
      co_await Popups().UntilIdle();
      Brelix::Log("popup gone");
    }
  }
  FinishPurchaseProcess();
}

// Runs the coin animation only in the shop, where the tile's label is. It waits for the success
// popup to close first, so that the popup does not cover it.
Routine Purchaser::DrainPurchase(int64_t coins, std::string name) {
  if (Scenes::ActiveName() != kShopScene) {
    Brelix::Log("CHARGING COINS ANIM, BUT NOT IN SHOP!!!");
    co_return;
  }
  co_await Popups().UntilIdle();
  Brelix::Log("Searching rate for " + name);
  const int rate = GetRateConversion(name);
  Brelix::Log(fmt::format("new rate is {0}", rate));
  co_await ChargeCoins(Narrow(coins), rate);

  GameStatus& state = GameManager::instance().gameStatus;
  // Read after ChargeCoins has added the reward, and narrowed because the credits are an int.
  state.slotPlayResult.credits = Narrow(state.bank);
}

Routine Purchaser::ChargeCoins(int value, int rate) {
  OdometerManager& odometer = OdometerManager::instance();
  const Ref<Label> origin = _shopScript ? _shopScript->GetOriginTMP(rate) : nullptr;
  co_await odometer.DrainIntoBank(origin, value);
  GameManager::instance().gameStatus.AddReward(value);
  co_await WaitSeconds(kRefillPauseSeconds);
  // Rolls the tile's label from 0 up to `value` again, after a short pause.
  co_await odometer.IndividualOdometer(origin, 0, value, kRefillSeconds, false, {}, false);
  MarqueeManager::instance().UpdateBankMarquee();
}

// Does not wait: the report to the backend and the release go on in a routine of their own.
void Purchaser::OnPurchaseFailed(const InAppProduct& product, PurchaseFailureReason reason) {
  StartRoutine(FinishFailedPurchase(GenerateFailedPurchaseReceipt(product, reason)));
}

// Copies the token and the restore flag into the receipt now, before the release wipes them. A
// cancelled purchase gets the status "CANCELLED", an unknown failure "ERROR".
PurchaseResult Purchaser::GenerateFailedPurchaseReceipt(const InAppProduct& product,
                                                        PurchaseFailureReason reason) const {
  const Receipt receipt = WithOwnFields(ReadFailedReceipt(product));
  Brelix::Log("Purchase failed receipt store: " + receipt.Store);
  Brelix::Log("Purchase failed token: ");
  Brelix::Log("Purchase failed: " + ToString(reason));
  return {receipt, StatusOf(reason)};
}

Routine Purchaser::FinishFailedPurchase(PurchaseResult result) {
  Brelix::Log("Finishing Failed Purchase with backend");
  // Cleared before the post, so that a validation callback during it finds no product to confirm
  // or credit.
  _purchasedProduct.reset();
  bool handled = false;
  co_await PostForValidation(result, &handled);
  if (!handled) co_return;
  // Players who cancelled know why nothing was bought, so they get no popup.
  if (result.status != kCancelledStatus) {
    co_await Popups().UntilIdle();
    Popups().ShowPopup(PURCHASE_ERROR);
  }
  PurchaseErrorRelease();
  Brelix::Log("Finished comm w/ backend!");
}

void Purchaser::PurchaseErrorRelease() {
  Brelix::Log("Purchase Error Release ...");
  FinishPurchaseProcess();
}

// Undoes everything that a purchase sets: lock, token, product, buttons and flags. A flag left out
// here would block or mislabel the next purchase.
void Purchaser::FinishPurchaseProcess() {
  m_PurchaseInProgress = false;
  purchaseToken->reset();
  _purchasedProduct.reset();
  MarqueeManager::instance().SetButtonsInteractables(true);
  _isRestoringTransaction = false;
  _validationInProgress = false;
  HourlyLoyalty::RecurringIsBeingRedeemed = false;
}

// The lock is dropped in any case, but the rest only when coins are being credited. A purchase
// still awaiting its validation keeps its product and token for the answer.
void Purchaser::AbandonForReload() {
  m_PurchaseInProgress = false;
  if (!_crediting) return;
  _crediting.Stop();
  // A stopped routine never reaches its own release, so it is done here.
  FinishPurchaseProcess();
}

}  // namespace zerrow
