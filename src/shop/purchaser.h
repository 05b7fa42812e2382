#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/purchase_records.h"
#include "platform/runtime/run_scoped.h"
#include "platform/runtime/single_instance.h"
#include "platform/services/clock.h"
#include "platform/services/store_service.h"

namespace zerrow {

class ButtonPressed;
class ShopScript;

// Sells coin packs through the device's store, and lets the backend decide what each is worth: a
// token from the backend, the purchase at the store, its validation, and only then its confirmation
// and its coins. A purchase that an earlier run left pending is validated as a restore, which the
// backend pays through a notification.
//
// It also keeps the store ids, the offset to the server's clock and the shop button's bullets.
class Purchaser final : public SingleInstance<Purchaser>, private StoreListener {
 public:
  static constexpr char kTemplate[] = "PrefabsBrelix/Purchaser";
  // The preference with the id of the offer last seen in the shop.
  static constexpr char kNoticedOfferKey[] = "HasNoticedOffers";
  static constexpr int kOfferBullet = 0;
  static constexpr int kBagBullet = 1;
  // A product's position in the store settings, which is also its tile's, is called its rate.
  static constexpr int kBagRate = 0;
  static constexpr int kNoRate = -1;

  enum class StoreState { NotSet, Default, WithOffers };

  static inline RunScoped<std::optional<PurchaseToken>> purchaseToken;

  // The purchase lock, which the loyalty bag and the video offer share.
  bool m_PurchaseInProgress = false;
  // `timeOffset` has been renewed since the app last came to the front.
  bool updateTimeOffset = false;
  bool comesFromNoCreditsPopup = false;
  TimeSpan timeOffset{};  // The server's time minus the device's.

  // The open shop's tiles: the bag's and the five coin packs'. No tile is set aside for an offer.
  Ref<ButtonPressed> _Loyaltybtn, _Rate1btn, _Rate2btn, _Rate3btn, _Rate4btn, _Rate5btn;
  Ref<ButtonPressed> _OfferBtn;

  Routine CheckNotificationBullets();
  DateTime GetNextRecurringTime() const;

  // The store's products, in purchaser_products.cpp.
  bool IsInitialized() const { return m_StoreController && m_StoreExtensionProvider; }
  void InitializePurchasing();
  void SetShopElements(ShopScript& shopScript, const std::vector<ButtonPressed*>& buttonList);
  void SetProductNames();
  int GetRateConversion(const std::string& productName) const;
  void CheckIfProductsChanged();
  // Both are true, and redraw the open shop, when the offer state is not the one last seen.
  bool CanUpdateProductNames();
  bool CheckStoreState(StoreState newState);
  void ResetStoreState() { _storeState = StoreState::NotSet; }

  // A purchase, in purchaser_purchase.cpp.
  void ProductButtonPressed(const std::string& consumibleName, bool isLoyalty);
  void PurchaseValidationCallbackSuccess(const std::string& productCoinsData);
  void PurchaseValidationCallbackError(int httpStatus);
  // Both give back every lock that a purchase or the bag holds.
  void PurchaseErrorRelease();
  void FinishPurchaseProcess();
  // A reload brings the bank from the backend, with any coins that were still to be shown.
  void AbandonForReload();
  // Drains the coins from that tile into the bank, then fills the tile again.
  Routine ChargeCoins(int value, int rate);

 private:
  void Awake() override { Register(); }
  void Start() override;
  void OnApplicationFocus(bool hasFocus) override;
  Routine CalculateTimeSpanOffsetStart();
  Routine CalculateTimeSpanOffset();
  void SetTimeOffset(DateTime serverTime);

  Routine SetProductNamesIE();
  std::string ProductName(int rate) const;
  const InAppProduct* ProductOnSale(const std::string& name) const;
  void FetchPurchasingProducts();
  void OnProductsFetched() const;
  void OnInitialized(StoreController& controller, StoreExtensions& extensions) override;
  void OnInitializeFailed(InitializationFailureReason reason) override;
  void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) override;
  static void OnDeferred(const InAppProduct& product);

  Routine StartBuyingProcessFromButton(ProductData productData, std::string name);
  void InitiatePurchaseAtStoreFromButton(const std::string& name);
  PurchaseProcessingResult ProcessPurchase(const InAppProduct& product) override;
  Routine PurchaseValidation(InAppProduct product);
  std::optional<Receipt> GetValidationReceipt(const InAppProduct& product) const;
  Receipt WithOwnFields(Receipt receipt) const;
  Routine SendCoinsToUser(std::string productCoinsData, InAppProduct product);
  Routine DrainPurchase(int64_t coins, std::string name);
  void OnPurchaseFailed(const InAppProduct& product, PurchaseFailureReason reason) override;
  PurchaseResult GenerateFailedPurchaseReceipt(const InAppProduct& product,
                                               PurchaseFailureReason reason) const;
  Routine FinishFailedPurchase(PurchaseResult result);

  StoreController* m_StoreController = nullptr;
  StoreExtensions* m_StoreExtensionProvider = nullptr;
  Ref<ShopScript> _shopScript;
  std::map<std::string, int> _rateConversion;
  std::vector<std::string> _productNames;  // The store ids, by rate.
  StoreState _storeState = StoreState::NotSet;
  bool _isRestoringTransaction = false;
  bool _validationInProgress = false;
  std::optional<InAppProduct> _purchasedProduct;
  RoutineHandle _crediting;
};

}  // namespace zerrow
