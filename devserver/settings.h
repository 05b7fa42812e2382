#pragma once

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>

#include "devserver/calendar.h"

namespace devserver {

inline constexpr char kGameName[] = "zerrow";

inline constexpr std::array kBets = {5,    10,   20,   25,   50,    100,   250,  500,
                                     1000, 2000, 4000, 5000, 10000, 20000, 50000};
inline constexpr int kMinBetIndex = 6;
inline constexpr int kDefaultBetIndex = 7;
inline constexpr int kMissionBetIndex = 8;
inline constexpr std::span<const int> kPlayableBets = std::span(kBets).subspan(kMinBetIndex);

// Bonos (the credits that the top games cost) travel as coins, each worth the minimum bet.
inline constexpr int kBonoCoins = kBets[kMinBetIndex];

inline constexpr int kBagPrize = 20'000;
inline constexpr int kVideoPrize = 5'000;
inline constexpr int kVideosInARow = 3;
inline constexpr Time kVideoCooldown = kHour;

// The sibling game's page, which the cross-selling offer leads to; served without the API key.
inline constexpr char kStorePage[] = "/pellaro";

// What can be changed while the backend runs.
struct Settings {
  bool apiUp = true;
  bool forceUpdate = false;
  bool missions = true;
  bool videoAds = false;
  bool crossSelling = false;
  int gift = 0;  // Coins that each player is given at its first status of the run; 0 gives none.
  Time bagSeconds = 4 * kHour;
  std::string address = "https://localhost";  // Where the backend is reached, for its own links.
};

nlohmann::json SettingsRecord(const Settings& settings);

}  // namespace devserver
