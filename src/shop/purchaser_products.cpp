// The store ids, the store's initialisation and the offer state.
#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "core/brelix.h"
#include "core/game_manager.h"
#include "platform/runtime/services.h"
#include "shell/button_pressed.h"
#include "shop/purchaser.h"
#include "shop/shop_script.h"

namespace zerrow {
namespace {

// Everything but the receipt.
std::string Describe(const InAppProduct& product) {
  return fmt::format("{} - {} - {} - {} - {} - {}", product.localizedTitle,
                     product.localizedDescription, product.isoCurrencyCode, product.localizedPrice,
                     product.localizedPriceString, product.transactionID);
}

}  // namespace

Routine Purchaser::SetProductNamesIE() {
  co_await UntilGameIsLoaded();
  // The names must exist before InitializePurchasing hands them to the store. The offer state
  // starts as NotSet, so the first check below finds a change and asks for a fetch.
  SetProductNames();
  InitializePurchasing();
  if (CanUpdateProductNames()) FetchPurchasingProducts();
  StartRoutine(CheckNotificationBullets());
}

void Purchaser::SetProductNames() {
  const GameManager& game = GameManager::instance();
  const std::vector<StoreProduct>& products = game.settings.store.products;
  if (products.empty()) return Brelix::LogError("Store settings not set");

  // Sized once, from the first settings that hold products; later calls rewrite the ids in place,
  // as far as both lists reach.
  if (_productNames.empty()) _productNames.resize(products.size());
  for (int rate = 0; rate < std::min(std::ssize(_productNames), std::ssize(products)); ++rate) {
    // An id "pack1" in a game named "abc" becomes "pack1_abc".
    _productNames[rate] = products[rate].id + "_" + game.gameName;
    // Earlier ids stay in the map when a name is replaced, so a purchase made under an old id
    // still finds its rate.
    _rateConversion[_productNames[rate]] = rate;
  }
}

std::string Purchaser::ProductName(int rate) const {
  // Only the upper end is checked, so callers must not pass kNoRate, which is negative.
  return rate < std::ssize(_productNames) ? _productNames[rate] : "";
}

int Purchaser::GetRateConversion(const std::string& productName) const {
  const auto entry = _rateConversion.find(productName);
  return entry == _rateConversion.end() ? kNoRate : entry->second;
}

const InAppProduct* Purchaser::ProductOnSale(const std::string& name) const {
  // Needs the controller that OnInitialized stores, so the store must be initialised before this
  // is called.
  const InAppProduct* product = m_StoreController->WithID(name);
  return product && product->availableToPurchase ? product : nullptr;
}

void Purchaser::SetShopElements(ShopScript& shopScript,
                                const std::vector<ButtonPressed*>& buttonList) {
  _shopScript = shopScript;
  // Pointers to the fields, in order of rate, let the loop fill them by index.
  const std::array kept{&_Loyaltybtn, &_Rate1btn, &_Rate2btn, &_Rate3btn, &_Rate4btn, &_Rate5btn};
  for (int rate = 0; rate < std::ssize(buttonList); ++rate) {
    if (rate < std::ssize(kept)) *kept[rate] = buttonList[rate];
    // The name is looked up at each press rather than captured, so a button sells under the id
    // that is current then. Buttons beyond the kept ones get this listener too.
    buttonList[rate]->onPressed.AddListener(
        *this, [this, rate] { ProductButtonPressed(ProductName(rate), rate == kBagRate); });
  }
}

void Purchaser::InitializePurchasing() {
  // Once the store has answered, a second call does nothing; products added later go through
  // FetchPurchasingProducts.
  if (!IsInitialized()) services().store->Initialize(_productNames, *this);
}

void Purchaser::OnInitialized(StoreController& controller, StoreExtensions& extensions) {
  m_StoreController = &controller;
  m_StoreExtensionProvider = &extensions;
  extensions.RegisterPurchaseDeferredListener(OnDeferred);
  for (const InAppProduct& product : controller.products()) {
    if (product.availableToPurchase) Brelix::Log(Describe(product));
  }
}

void Purchaser::OnInitializeFailed(InitializationFailureReason reason) {
  Brelix::Log("OnInitializeFailed: " + ToString(reason));
}

void Purchaser::OnInitializeFailed(InitializationFailureReason reason,
                                   const std::string& /*message*/) {
  // Both failure forms end in the same log line, and the store's message is dropped.
  OnInitializeFailed(reason);
}

void Purchaser::OnDeferred(const InAppProduct& product) {
  Brelix::Log("Deferred product " + product.id);
}

void Purchaser::CheckIfProductsChanged() {
  // The names are refreshed first because the fetch below works from them.
  SetProductNames();
  if (CanUpdateProductNames()) FetchPurchasingProducts();
}

bool Purchaser::CanUpdateProductNames() {
  // Only the presence of an offer counts here, not which one it is.
  const bool hasOffer = !GameManager::instance().settings.store.offerId.empty();
  return CheckStoreState(hasOffer ? StoreState::WithOffers : StoreState::Default);
}

bool Purchaser::CheckStoreState(StoreState newState) {
  if (newState == _storeState) return false;
  // Stored before the redraw, so a check made during it with the same state returns false instead
  // of redrawing again.
  _storeState = newState;
  if (_shopScript) _shopScript->CheckButtonsDisplay();
  return true;
}

void Purchaser::FetchPurchasingProducts() {
  // The controller is used below, so before the store is ready this leaves only a log line.
  if (!IsInitialized()) return Brelix::Log("Can't FetchPurchasingProducts...");
  Brelix::Log("FetchingPurchasingProducts...");
  std::vector<std::string> additional;
  for (const std::string& name : _productNames) {
    // Only ids the store does not know yet are requested: with six names of which five are known,
    // the list holds one.
    if (!m_StoreController->WithID(name)) additional.push_back(name);
  }
  Brelix::Log(fmt::format("Products added: {}", additional.size()));
  m_StoreController->FetchAdditionalProducts(
      additional, [this] { OnProductsFetched(); },
      [this](InitializationFailureReason reason) { OnInitializeFailed(reason); });
}

void Purchaser::OnProductsFetched() const {
  Brelix::Log("OnProductsFetched...");
  for (const InAppProduct& product : m_StoreController->products()) {
    if (product.availableToPurchase) Brelix::Log(product.id + " - " + Describe(product));
  }
}

}  // namespace zerrow
