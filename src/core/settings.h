#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/mission_records.h"
#include "core/status_records.h"
#include "platform/services/json_fields.h"

// The server's settings. Field names are the JSON keys; intervals are texts for ParseTimeSpan, and
// positions in `bets` count from 1.
namespace zerrow {

struct ChallengeSettings {
  int minBet = 0;  // The position of the smallest bet that counts for challenges.
  bool enable = false;
  JSON_FIELDS(minBet, enable)
};

struct VideoAdsSettings {
  bool enabled = false;
  int playsInARow = 0;
  int prize = 0;
  std::string interval = {};
  std::string provider = {};
  JSON_FIELDS(enabled, playsInARow, prize, interval, provider)
};

struct CrossSellingSettings {
  bool enabled = false;
  std::string storeUrl = {};
  JSON_FIELDS(enabled, storeUrl)
};

struct Mobile {
  std::vector<int> bets = {};
  std::vector<int> bonos =
      {};  // What each bet costs on the left top game; the client works it out.
  std::string recurringBonusInterval = {};
  std::int64_t recurringBonusPrize = 0;
  ChallengeSettings challengeSettings = {};
  std::string videoAdsInterval = {};
  int videoAdsPlays = 0;
  int videoAdsPrize = 0;
  VideoAdsSettings videoAdsSettings = {};
  CrossSellingSettings crossSellingSettings = {};
  JSON_FIELDS(bets, bonos, recurringBonusInterval, recurringBonusPrize, challengeSettings,
              videoAdsInterval, videoAdsPlays, videoAdsPrize, videoAdsSettings,
              crossSellingSettings)
};

struct GameModel {
  int maxLines = 0;
  std::string title = {};
  int minBetIndex = 0;
  int defaultBetIndex = 0;
  JSON_FIELDS(maxLines, title, minBetIndex, defaultBetIndex)
};

struct MessageValue {
  std::string title = {};
  std::string message = {};
  JSON_FIELDS(title, message)
};

struct Message {
  int key = 0;
  MessageValue value = {};
  JSON_FIELDS(key, value)
};

struct Settings {
  bool isApiUp = false;
  std::string buildVersion = {};  // From the reply's header.
  Mobile mobile = {};
  std::map<std::string, GameModel> games = {};
  std::vector<Message> messages = {};  // Message number n is entry n - 1, whatever its key.
  Store store = {};                    // From the status.
  std::vector<Notification> notifications = {};  // From the status.
  bool forceUpdate = false;
  std::optional<Mission> mission = {};  // From the challenge service.
  JSON_FIELDS(isApiUp, mobile, games, messages, forceUpdate)
};

}  // namespace zerrow
