/*
 * Turns the store's receipts and failure reasons into what the backend is sent. A paid receipt
 * must be readable through all of its nested JSON layers, while a failed one falls back to a bare
 * receipt.
 */
#include "shop/store_receipts.h"

#include "core/brelix.h"
#include "platform/services/json.h"

namespace zerrow {

// The log marks each layer, but never holds its text.
std::optional<Receipt> ReadPaidReceipt(const InAppProduct& product) {
  Brelix::Log("Raw item receipt: ");
  auto receipt = json::Read<Receipt>(product.receipt);
  if (!receipt) return std::nullopt;

  Brelix::Log("Raw receipt payload: ");
  // Each layer is a string that holds the next layer's JSON, so it takes a parse of its own.
  const auto payload = json::Read<GooglePlayPayload>(receipt->Payload);
  if (!payload) return std::nullopt;

  Brelix::Log("Raw googlePlayPayload: ");
  const auto purchase = json::Read<GooglePlayPayloadJson>(payload->json);
  if (!purchase) return std::nullopt;

  // The order id from the innermost layer replaces the transaction id read from the outer one.
  receipt->TransactionID = purchase->orderId;
  Brelix::Log("Receipt payload with signedRequest: ");
  return receipt;
}

Receipt ReadFailedReceipt(const InAppProduct& product) {
  Brelix::Log(product.receipt.empty() ? "Purchase failed receipt null!"
                                      : "Purchase failed receipt NOT null!");
  // A failure must be reported even without a readable receipt, so one with just the store's name
  // is sent.
  return json::Read<Receipt>(product.receipt).value_or(Receipt{.Store = "GooglePlay"});
}

std::string StatusOf(PurchaseFailureReason reason) {
  using enum PurchaseFailureReason;
  // There is no default case, so compilers can warn about an unhandled reason. A value outside the
  // list reaches the empty string below.
  switch (reason) {
    case PurchasingUnavailable:
    case ExistingPurchasePending:
    case ProductUnavailable:
    case Unknown:
      return "ERROR";
    case SignatureInvalid:
    case PaymentDeclined:
    case DuplicateTransaction:
      return "REFUSED";
    case UserCancelled:
      return kCancelledStatus;
  }
  return {};
}

}  // namespace zerrow
