#pragma once

#include <optional>
#include <string>

#include "core/purchase_records.h"
#include "platform/services/store_service.h"

// From the store's receipts to the backend's. Field names are the JSON keys.
namespace zerrow {

// What `Receipt::Payload` holds.
struct GooglePlayPayload {
  std::string json;  // A GooglePlayPayloadJson.
  std::string signature;
  JSON_FIELDS(json, signature)
};

struct GooglePlayPayloadJson {
  std::string orderId;
  std::string packageName;
  std::string productId;
  double purchaseTime = 0;
  int purchaseState = 0;
  std::string purchaseToken;  // The store's, not the backend's.
  bool acknowledged = false;
  JSON_FIELDS(orderId, packageName, productId, purchaseTime, purchaseState, purchaseToken,
              acknowledged)
};

// The payload of a store that the game does not sell through.
struct FacebookPayloadPayResult {
  std::string purchaseToken;
  std::string paymentId;
  std::string purchaseTime;
  std::string appId;
  std::string signedRequest;
  JSON_FIELDS(purchaseToken, paymentId, purchaseTime, appId, signedRequest)
};

struct FacebookPayloadJson {
  FacebookPayloadPayResult json;
  JSON_FIELDS(json)
};

// The store's side of a paid purchase's receipt, with the order id as its transaction. None when
// any of its layers cannot be read.
std::optional<Receipt> ReadPaidReceipt(const InAppProduct& product);
// The store's side of a failed purchase's receipt, as far as there is one.
Receipt ReadFailedReceipt(const InAppProduct& product);
// What the backend calls that failure; empty for a reason that it does not know.
std::string StatusOf(PurchaseFailureReason reason);

inline constexpr char kAuthorizedStatus[] = "AUTHORIZED";
inline constexpr char kCancelledStatus[] = "CANCELLED";

}  // namespace zerrow
