/*
 * Gives coins away, mostly by leaving notifications that the player must claim; only the bag is
 * credited at once. The daily reward, the gift and the videos all pass through Notify, which
 * assigns the id that ClaimNotification later pays and removes. When each may be offered again
 * depends on dates, streaks and waiting entries kept in the player, so repeated requests are
 * harmless to the balance.
 */
#include "devserver/services/rewards.h"

namespace devserver {
namespace {

constexpr char kDaily[] = "Daily";
constexpr char kGiftTitle[] = "¡REGALO DE LA CENTRAL!";
constexpr char kGiftMessage[] =
    "Por tu buen servicio, agente, la central te hace llegar estas monedas. ¡Disfrútalas!";
constexpr std::array kDailyPrizes = {5'000, 7'500, 10'000, 15'000, 25'000};
constexpr int kVideoFinished = 2;

}  // namespace

void Notify(Player& player, Notification notification) {
  // Counts what was ever sent, not what is waiting, so an id is not used again after its entry is
  // claimed.
  notification.id = "n" + std::to_string(++player.notificationsSent);
  player.notifications.push_back(std::move(notification));
}

void ClaimNotification(Player& player, const std::string& id) {
  for (const Notification& notification : player.notifications) {
    if (notification.id == id) player.Credit(notification.prize);
  }
  std::erase_if(player.notifications, [&](const Notification& entry) { return entry.id == id; });
}

void OfferDailyReward(Player& player, Time now) {
  const Time today = StartOfDay(now);
  // Also returns when the clock has gone back to an earlier day.
  if (today <= player.lastDaily) return;
  // The streak counts from 0, so a first visit pays 5,000 and the fifth day running 25,000, as
  // does each day after it. One missed day starts over. The notification carries the streak
  // uncapped.
  player.visitStreak = today == player.lastDaily + kDay ? player.visitStreak + 1 : 0;
  player.lastDaily = today;
  const int day = std::min<int>(player.visitStreak, kDailyPrizes.size() - 1);
  Notify(player, {.type = kDaily, .prize = kDailyPrizes[day], .visitStreak = player.visitStreak});
}

void OfferGift(Player& player, int coins) {
  const auto isGift = [](const Notification& entry) { return entry.title == kGiftTitle; };
  if (std::ranges::any_of(player.notifications, isGift)) return;
  Notify(player,
         {.type = "FreeCredits", .prize = coins, .title = kGiftTitle, .message = kGiftMessage});
}

Json RedeemBag(Player& player, const Settings& settings, Time now) {
  // A refusal leaves lastBag alone, so asking early does not lengthen the wait.
  if (now < player.lastBag + settings.bagSeconds) return {{"redeemed", false}, {"prize", 0}};
  player.lastBag = now;
  player.Credit(kBagPrize);
  return {{"redeemed", true}, {"prize", kBagPrize}};
}

void ReportVideo(Player& player, const Settings& settings, int state, Time now) {
  if (!settings.videoAds || state != kVideoFinished) return;
  // The pause is measured from the last rewarded video. After three in a row a fourth within the
  // hour is ignored and does not move lastVideo, so the pause still ends on time.
  if (now >= player.lastVideo + kVideoCooldown) player.videoStreak = 0;
  if (player.videoStreak >= kVideosInARow) return;
  ++player.videoStreak;
  player.lastVideo = now;
  Notify(player, {.type = "VideoAds", .prize = kVideoPrize});
}

Json NotificationsRecord(const Player& player) {
  Json records = Json::array();
  for (const Notification& notification : player.notifications) {
    Json properties = {{"title", notification.title}, {"message", notification.message}};
    if (notification.type == kDaily) {
      properties["visitStreak"] = notification.visitStreak;
      properties["daysReward"] = kDailyPrizes;
    }
    records.push_back({{"idNotification", notification.id},
                       {"type", notification.type},
                       {"properties", properties},
                       {"prize", notification.prize}});
  }
  return records;
}

Json UserRecord(const Player& player, const Settings& settings) {
  return {{"code", player.code},
          {"credits", player.coins},
          {"visits", player.visits},
          {"buys", player.paidTransactions.size()},
          {"lastRecurringBonusRedeemDate", IsoDate(player.lastBag)},
          {"allowVideoAds", settings.videoAds},
          {"lastVideoAdDisplayed", IsoDate(player.lastVideo)},
          {"videoAdsStreak", player.videoStreak}};
}

}  // namespace devserver
