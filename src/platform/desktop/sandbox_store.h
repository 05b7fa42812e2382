#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/services/callback_queue.h"
#include "platform/services/json_fields.h"
#include "platform/services/store_service.h"

namespace zerrow {

// A store that takes no money. It approves every purchase with a well-formed receipt, and keeps it
// pending in the data folder (or in memory, without one) until it is confirmed.
class SandboxStore final : public StoreService, public StoreController, public StoreExtensions {
 public:
  struct Purchase {
    std::string productId;
    std::string orderId;
    std::string receipt;
    JSON_FIELDS(productId, orderId, receipt)
  };

  // How it can be told to go wrong.
  struct Mishaps {
    bool servicesFail = false;
    std::optional<InitializationFailureReason> initialization;
    std::vector<std::string> unavailableIds;
    std::optional<PurchaseFailureReason> nextPurchase;
    std::optional<std::string> nextReceipt;
  };

  explicit SandboxStore(const std::string& dataDir = {});

  Mishaps mishaps;

  // Forgets the last run's listener, products and answers. Pending purchases stay.
  void BeginRun();
  const std::vector<Purchase>& pending() const { return _pending; }

  void InitializeServices(std::function<void(bool)> onDone) override;
  void Initialize(const std::vector<std::string>& productIds, StoreListener& listener) override;
  void Poll() override { _answers.Run(); }

  const std::vector<InAppProduct>& products() const override { return _products; }
  void FetchAdditionalProducts(const std::vector<std::string>& ids, std::function<void()> onFetched,
                               std::function<void(InitializationFailureReason)> onFailed) override;
  void InitiatePurchase(const InAppProduct& product) override;
  void ConfirmPendingPurchase(const InAppProduct& product) override;

 private:
  void AddProducts(const std::vector<std::string>& ids);
  std::optional<PurchaseFailureReason> ReasonToRefuse(const InAppProduct& product);
  void Sell(const InAppProduct& product);
  void HandOver(const Purchase& purchase);
  void Save() const;

  std::string _path;
  std::vector<Purchase> _pending;
  std::vector<InAppProduct> _products;
  StoreListener* _listener = nullptr;
  CallbackQueue _answers;
};

}  // namespace zerrow
