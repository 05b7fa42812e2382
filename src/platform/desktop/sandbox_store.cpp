/*
 * Plays through the whole life of a purchase. Requests queue their answers, and Poll runs them. A
 * purchase that is not refused joins _pending, is saved and goes to the listener. It stays pending
 * until it is confirmed, either at once by the listener's Complete or by a later
 * ConfirmPendingPurchase, and what is left is handed over again at the next Initialize. The
 * listener has to outlive the queued answers, unless BeginRun drops them first.
 */
#include "platform/desktop/sandbox_store.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/desktop/data_files.h"
#include "platform/services/json.h"

namespace zerrow {
namespace {

using TextFields = std::map<std::string, std::string>;

std::string NewGuid() { return LoadOrCreateId({}, kGuidShape); }

// JSON text that holds the payload as JSON text, which in turn holds the purchase as JSON text.
std::string WriteReceipt(const std::string& productId, const std::string& orderId) {
  const std::string token = "sandbox-token-" + NewGuid();
  const TextFields purchase{
      {"orderId", orderId}, {"productId", productId}, {"purchaseToken", token}};
  const TextFields payload{{"json", json::Write(purchase)}, {"signature", "sandbox-signature"}};
  return json::Write(TextFields{
      {"Store", "GooglePlay"}, {"TransactionID", token}, {"Payload", json::Write(payload)}});
}

}  // namespace

SandboxStore::SandboxStore(const std::string& dataDir) : _path(DataPath(dataDir, "store.json")) {
  if (auto stored = json::Read<std::vector<Purchase>>(ReadFile(_path).value_or(""))) {
    _pending = std::move(*stored);
  } else if (!SetFileAside(_path)) {
    // The file could not be moved away, so the path is dropped and Save will not overwrite what is
    // there.
    _path.clear();
  }
}

void SandboxStore::BeginRun() {
  _listener = nullptr;
  _products.clear();
  // Queued answers may use _listener, which is now null, so they must go too.
  _answers = {};
}

void SandboxStore::InitializeServices(std::function<void(bool)> onDone) {
  _answers.Post([this, onDone = std::move(onDone)] { onDone(!mishaps.servicesFail); });
}

void SandboxStore::Initialize(const std::vector<std::string>& productIds, StoreListener& listener) {
  _listener = &listener;
  _answers.Post([this, productIds] {
    if (mishaps.initialization) {
      return _listener->OnInitializeFailed(*mishaps.initialization, "The sandbox was set to fail");
    }
    AddProducts(productIds);
    _listener->OnInitialized(*this, *this);
    // Runs over a copy, because a listener that returns Complete makes HandOver erase from
    // _pending. It comes after OnInitialized, so the listener has its controller before the first
    // purchase arrives.
    for (const Purchase& purchase : std::vector(_pending)) HandOver(purchase);
  });
}

void SandboxStore::FetchAdditionalProducts(const std::vector<std::string>& ids,
                                           std::function<void()> onFetched,
                                           std::function<void(InitializationFailureReason)>) {
  _answers.Post([this, ids, onFetched = std::move(onFetched)] {
    AddProducts(ids);
    onFetched();
  });
}

void SandboxStore::AddProducts(const std::vector<std::string>& ids) {
  for (const std::string& id : ids) {
    // A listed product keeps the availability it was first given, even if unavailableIds changes
    // later.
    if (WithID(id)) continue;
    _products.push_back({.id = id,
                         .availableToPurchase = std::ranges::count(mishaps.unavailableIds, id) == 0,
                         .localizedTitle = id,
                         .localizedDescription = "Sandbox product",
                         .isoCurrencyCode = "EUR",
                         .localizedPriceString = "0 €"});
  }
}

void SandboxStore::InitiatePurchase(const InAppProduct& product) {
  _answers.Post([this, product] {
    if (const auto reason = ReasonToRefuse(product)) {
      _listener->OnPurchaseFailed(product, *reason);
    } else {
      Sell(product);
    }
  });
}

// The mishap is looked at last, so nextPurchase is spent only on a purchase that would otherwise
// go through. It fails one attempt and is then cleared.
std::optional<PurchaseFailureReason> SandboxStore::ReasonToRefuse(const InAppProduct& product) {
  if (!product.availableToPurchase) return PurchaseFailureReason::ProductUnavailable;
  if (std::ranges::count(_pending, product.id, &Purchase::productId) > 0) {
    return PurchaseFailureReason::ExistingPurchasePending;
  }
  return std::exchange(mishaps.nextPurchase, std::nullopt);
}

void SandboxStore::Sell(const InAppProduct& product) {
  const std::string orderId = "SANDBOX." + NewGuid();
  const Purchase purchase{
      product.id, orderId,
      std::exchange(mishaps.nextReceipt, std::nullopt).value_or(WriteReceipt(product.id, orderId))};
  // Saved before the listener hears of it, so that if the run ends in between, the next one can
  // still hand it over.
  _pending.push_back(purchase);
  Save();
  HandOver(purchase);
}

void SandboxStore::HandOver(const Purchase& purchase) {
  const InAppProduct* listed = WithID(purchase.productId);
  // A pending purchase from an earlier run may name a product that is not listed now. It is still
  // delivered, with its id but no title or price.
  InAppProduct product = listed ? *listed : InAppProduct{.id = purchase.productId};
  product.transactionID = purchase.orderId;
  product.receipt = purchase.receipt;
  if (_listener->ProcessPurchase(product) == PurchaseProcessingResult::Complete) {
    ConfirmPendingPurchase(product);
  }
}

void SandboxStore::ConfirmPendingPurchase(const InAppProduct& product) {
  // Matches the order id that HandOver put in transactionID, so the caller must pass the product
  // it was handed and not one from products().
  std::erase_if(_pending, [&](const Purchase& purchase) {
    return purchase.orderId == product.transactionID;
  });
  Save();
}

void SandboxStore::Save() const {
  if (!_path.empty()) ReplaceFile(_path, json::Write(_pending) + "\n");
}

}  // namespace zerrow
