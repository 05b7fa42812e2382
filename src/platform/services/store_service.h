#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/pollable.h"

// The device's in-app purchase store. Every product is a consumable.
namespace zerrow {

// A product as the store knows it. The last two fields are set while it has a pending purchase.
struct InAppProduct {
  std::string id = {};
  bool availableToPurchase = false;
  std::string localizedTitle = {};
  std::string localizedDescription = {};
  std::string isoCurrencyCode = {};
  double localizedPrice = 0;
  std::string localizedPriceString = {};
  std::string transactionID = {};
  std::string receipt = {};  // A secret: never log it.
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};

enum class PurchaseProcessingResult { Complete, Pending };

std::string ToString(InitializationFailureReason reason);
std::string ToString(PurchaseFailureReason reason);

// A store that has initialised.
class StoreController {
 public:
  virtual const std::vector<InAppProduct>& products() const = 0;
  // Null for an id that was never registered. Good until the store's next call or poll.
  const InAppProduct* WithID(std::string_view id) const;

  virtual void FetchAdditionalProducts(
      const std::vector<std::string>& ids, std::function<void()> onFetched,
      std::function<void(InitializationFailureReason)> onFailed) = 0;
  // Answered through the listener, with a purchase or a failure.
  virtual void InitiatePurchase(const InAppProduct& product) = 0;
  // A purchase that is never confirmed is handed over again at every initialisation.
  virtual void ConfirmPendingPurchase(const InAppProduct& product) = 0;

 protected:
  ~StoreController() = default;
};

// What only some stores do.
class StoreExtensions {
 public:
  // A deferred purchase waits for someone else's approval, such as a parent's.
  virtual void RegisterPurchaseDeferredListener(std::function<void(const InAppProduct&)>) {}

 protected:
  ~StoreExtensions() = default;
};

class StoreListener {
 public:
  virtual void OnInitialized(StoreController& controller, StoreExtensions& extensions) = 0;
  // A store calls one of the two, depending on whether it has a message to add.
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason,
                                  const std::string& message) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const InAppProduct& product) = 0;
  virtual void OnPurchaseFailed(const InAppProduct& product, PurchaseFailureReason reason) = 0;

 protected:
  ~StoreListener() = default;
};

class StoreService : public Pollable {
 public:
  // Starts the platform's services, which the store needs.
  virtual void InitializeServices(std::function<void(bool succeeded)> onDone) = 0;
  // The listener has to last for the rest of the run.
  virtual void Initialize(const std::vector<std::string>& productIds, StoreListener& listener) = 0;
};

}  // namespace zerrow
