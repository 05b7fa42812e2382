/*
 * Gives store failure codes readable names and looks products up by id. Both ToString overloads
 * share NameOf, which uses the enum's value as an index into a list.
 */
#include "platform/services/store_service.h"

#include <algorithm>
#include <span>

namespace zerrow {
namespace {

// A store may report a value that is newer than these lists.
template <class Enum>
std::string NameOf(Enum value, std::span<const char* const> names) {
  const auto index = static_cast<std::size_t>(value);
  // A ninth purchase failure reason, value 8, would come out as "8".
  return index < names.size() ? names[index] : std::to_string(index);
}

}  // namespace

std::string ToString(InitializationFailureReason reason) {
  // Must follow the enum's order, which counts from 0.
  constexpr const char* kNames[] = {"PurchasingUnavailable", "NoProductsAvailable", "AppNotKnown"};
  return NameOf(reason, kNames);
}

std::string ToString(PurchaseFailureReason reason) {
  constexpr const char* kNames[] = {"PurchasingUnavailable", "ExistingPurchasePending",
                                    "ProductUnavailable",    "SignatureInvalid",
                                    "UserCancelled",         "PaymentDeclined",
                                    "DuplicateTransaction",  "Unknown"};
  return NameOf(reason, kNames);
}

const InAppProduct* StoreController::WithID(std::string_view id) const {
  // A linear search; products() must return the same vector each time, as its end is compared
  // below.
  const auto found = std::ranges::find(products(), id, &InAppProduct::id);
  return found == products().end() ? nullptr : &*found;
}

}  // namespace zerrow
