/*
 * Lists the products, issues purchase tokens and turns receipts into coins. Whether an offer runs
 * is worked out from the time the player joined, and both StoreRecord and ValidatePurchase price
 * through OnSale, so list and payment follow the same rule. The terms are those of the moment of
 * validation: BeginPurchase records no price, only a count. Paid transaction ids stay with the
 * player, which makes a repeated receipt pay nothing.
 */
#include "devserver/services/shop.h"

#include "devserver/services/rewards.h"
#include "devserver/settings.h"

namespace devserver {
namespace {

// The value itself is sent as the product's symbol, so the order matters to the client.
enum Badge { kCheaper, kExtraCoins, kNoOffer };

struct Product {
  int coins;
  int cents;
  Badge offer = kNoOffer;
  int percent = 0;
};

// A product's position makes its ids, as in "coins2", so inserting or reordering rows changes what
// existing receipts refer to.
constexpr Product kProducts[] = {
    {kBagPrize, 99},  // The bag, sold while it refills.
    {50'000, 199},   {150'000, 499, kExtraCoins, 50},    {350'000, 999, kCheaper, 30},
    {800'000, 1999}, {2'500'000, 4999, kExtraCoins, 50},
};
constexpr int kProductCount = std::size(kProducts);

std::string ProductId(int index) { return "coins" + std::to_string(index); }
std::string StoreId(int index) { return ProductId(index) + "_" + kGameName; }

// Of the running offer, or else of the last one.
Time OfferEnd(const Player& player, Time now) {
  // Time runs in two-day periods from joining, the first day of each on offer. Half a day in, the
  // end is day 1, still ahead; at day 1.5 it is day 1 again, now past; at day 2.5 it is day 3.
  return now - (now - player.joined) % (2 * kDay) + kDay;
}

Product OnSale(int index, bool withOffers) {
  Product product = kProducts[index];
  // Leaves badge and percentage at their defaults, so the client sees no discount.
  if (!withOffers) return {product.coins, product.cents};
  // 150,000 coins with 50 percent extra become 225,000.
  if (product.offer == kExtraCoins) product.coins += product.coins / 100 * product.percent;
  // Whole cents, rounded down: 999 less 30 percent is 699.
  if (product.offer == kCheaper) product.cents = product.cents * (100 - product.percent) / 100;
  return product;
}

// The receipt's payload is JSON text that holds the purchase as JSON text.
int PurchasedProduct(const Json& receipt) {
  const Json payload = ParseObject(ReadText(receipt, "Payload"));
  const std::string storeId = ReadText(ParseObject(ReadText(payload, "json")), "productId");
  for (int index = 0; index < kProductCount; ++index) {
    if (StoreId(index) == storeId) return index;
  }
  throw BadRequest("the receipt is for no product of ours");
}

}  // namespace

Json StoreRecord(const Player& player, Time now) {
  const Time offerEnd = OfferEnd(player, now);
  const bool withOffers = now < offerEnd;
  Json products = Json::array();
  for (int index = 0; index < kProductCount; ++index) {
    const Product sold = OnSale(index, withOffers);
    products.push_back({{"rate", index},
                        {"id", ProductId(index)},
                        {"originalPrice", kProducts[index].cents / 100.0},
                        {"finalPrice", sold.cents / 100.0},
                        {"originalCoins", kProducts[index].coins},
                        {"finalCoins", sold.coins},
                        {"discount", sold.percent},
                        {"symbol", sold.offer}});
  }
  return {{"offerId", withOffers ? "offer-" + std::to_string(offerEnd) : ""},
          {"offerPeriod", IsoDate(offerEnd)},
          {"currencySymbol", "€"},
          {"products", products}};
}

Json BeginPurchase(Player& player, const Json& body) {
  const int index = ReadInt(body, "rateId");
  if (index < 0 || index >= kProductCount || ReadText(body, "gameId") != kGameName) {
    throw BadRequest("no such product");
  }
  // The count is per player; the code in front keeps the tokens of different players apart.
  return {{"purchaseToken", player.code + "-purchase-" + std::to_string(++player.purchasesBegun)},
          {"iapCode", StoreId(index)}};
}

Json ValidatePurchase(Player& player, const Json& body, Time now) {
  const Json& receipt = ReadObject(body, "receipt");
  if (body.value("status", Json()) != "AUTHORIZED") return {{"Coins", 0}};

  const std::string transaction = ReadText(receipt, "TransactionID");
  const bool restored = ReadBool(receipt, "Delayed");
  // Found before the transaction is recorded, so a receipt for an unknown product throws without
  // using up its id.
  const int coins = OnSale(PurchasedProduct(receipt), now < OfferEnd(player, now)).coins;
  if (transaction.empty()) throw BadRequest("the receipt names no transaction");
  // The insert both tests and records the id; it fails for one already paid.
  if (!player.paidTransactions.insert(transaction).second) return {{"Coins", 0}};

  if (restored) {
    Notify(player, {.type = "DelayedPurchase", .prize = coins});
  } else {
    player.Credit(coins);
  }
  return {{"Coins", coins}};
}

Reply StorePage() {
  constexpr char kPage[] = R"(<!doctype html>
<html lang="es">
<meta charset="utf-8">
<title>Pellaro</title>
<h1>Pellaro</h1>
<p>Aquí estaría la página de Pellaro, nuestra otra tragaperras, en la tienda de tu teléfono.</p>
<p>Esta es la tienda del servidor de desarrollo: no se descarga nada.</p>
</html>
)";
  return {.headers = {{"Content-Type", "text/html; charset=utf-8"}}, .body = kPage};
}

}  // namespace devserver
