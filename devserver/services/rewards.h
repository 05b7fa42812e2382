#pragma once

#include "devserver/player.h"
#include "devserver/settings.h"
#include "devserver/wire.h"

// The coins that cost nothing: notifications, the daily reward, the bag and the videos.
namespace devserver {

void Notify(Player& player, Notification notification);

// Pays it, if it is still waiting.
void ClaimNotification(Player& player, const std::string& id);

// Leaves the day's reward waiting, once a day (UTC).
void OfferDailyReward(Player& player, Time now);

// Leaves a gift of coins waiting, unless an earlier one still is.
void OfferGift(Player& player, int coins);

Json RedeemBag(Player& player, const Settings& settings, Time now);

// A video watched to its end leaves its prize waiting, so many times in a row before a pause.
void ReportVideo(Player& player, const Settings& settings, int state, Time now);

Json NotificationsRecord(const Player& player);
Json UserRecord(const Player& player, const Settings& settings);

}  // namespace devserver
