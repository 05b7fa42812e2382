#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/services/json_fields.h"

// The player's status. Field names are the JSON keys; dates are texts for ParseDateTime.
namespace zerrow {

struct User {
  std::string code = {};  // Addresses every request after the first status.
  int credits = 0;
  int visits = 0;
  int buys = 0;
  std::string lastRecurringBonusRedeemDate = {};
  bool allowVideoAds = false;
  std::string lastVideoAdDisplayed = {};
  int videoAdsStreak = 0;
  int betUI = 0;
  JSON_FIELDS(code, credits, visits, buys, lastRecurringBonusRedeemDate, allowVideoAds,
              lastVideoAdDisplayed, videoAdsStreak, betUI)
};

struct NotificationProperties {
  int visitStreak = 0;
  std::vector<int> daysReward = {};
  int streakBonus = 0;
  std::string title = {};
  std::string message = {};
  JSON_FIELDS(visitStreak, daysReward, streakBonus, title, message)
};

struct Notification {
  std::string idNotification = {};
  std::string type = {};  // "Daily", "FreeCredits", "VideoAds" or "DelayedPurchase".
  NotificationProperties properties = {};
  int prize = 0;
  JSON_FIELDS(idNotification, type, properties, prize)
};

struct StoreProduct {
  int rate = 0;
  std::string id = {};
  double originalPrice = 0;
  double finalPrice = 0;
  double originalCoins = 0;
  double finalCoins = 0;
  int discount = 0;  // Percent.
  int symbol = 0;    // 0 for a lower price, 1 for extra coins, 2 for no offer.
  JSON_FIELDS(rate, id, originalPrice, finalPrice, originalCoins, finalCoins, discount, symbol)
};

struct Store {
  std::string offerId = {};
  std::string offerPeriod = {};  // When the offer ends.
  std::string currencySymbol = {};
  std::vector<StoreProduct> products = {};
  JSON_FIELDS(offerId, offerPeriod, currencySymbol, products)
};

struct Status {
  std::vector<Notification> notifications = {};
  std::optional<User> user = {};
  std::optional<Store> store = {};
  JSON_FIELDS(notifications, user, store)
};

// The answer to a claim of the free coin bag.
struct Recurring {
  bool redeemed = false;
  int prize = 0;
  JSON_FIELDS(redeemed, prize)
};

}  // namespace zerrow
