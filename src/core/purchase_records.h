#pragma once

#include <cstdint>
#include <string>

#include "platform/services/json_fields.h"

// What a purchase exchanges with the backend. Field names are the JSON keys.
namespace zerrow {

// Asks for a purchase token.
struct ProductData {
  int rateId = 0;  // The product's position in the store settings.
  std::string offerId = {};
  std::string gameId = {};
  JSON_FIELDS(rateId, offerId, gameId)
};

struct PurchaseToken {
  std::string purchaseToken = {};
  std::string iapCode = {};
  JSON_FIELDS(purchaseToken, iapCode)
};

struct Receipt {
  std::string Store = {};
  std::string TransactionID = {};
  std::string Payload = {};
  std::string Token = {};  // The backend's, not the store's.
  std::string GameID = {};
  bool Delayed = false;  // Left pending by an earlier run.
  JSON_FIELDS(Store, TransactionID, Payload, Token, GameID, Delayed)
};

struct PurchaseResult {
  Receipt receipt = {};
  std::string status = {};  // "AUTHORIZED", "ERROR", "REFUSED" or "CANCELLED".
  JSON_FIELDS(receipt, status)
};

struct ProductCoins {
  std::int64_t Coins = 0;
  JSON_FIELDS(Coins)
};

}  // namespace zerrow
