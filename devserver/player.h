#pragma once

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "devserver/calendar.h"
#include "devserver/slot/machine_state.h"

namespace devserver {

// A reward that waits for the player's claim.
struct Notification {
  std::string id = {};
  std::string type = {};
  int prize = 0;
  std::string title = {};
  std::string message = {};
  int visitStreak = 0;
};

// What a challenge counts.
enum class Goal { Spins, Wins, Bonos, Nudges, Holds, TopSpins, Gambles, Minigames };

struct Challenge {
  Goal goal = Goal::Spins;
  int progress = 0;
  bool collected = false;
};

struct Mission {
  Time start = 0;
  std::vector<Challenge> challenges = {};
  bool collected = false;
  bool endAnnounced = false;
  bool owesLastLook = false;  // Collected from after its end, and not fetched since.
};

struct Player {
  static constexpr std::int64_t kMostCoins = 2'000'000'000;  // Credits are 32 bits on the wire.

  std::string code;
  std::string pushId;  // Empty until a device takes this player.
  Time joined = 0;
  std::int64_t coins = 100'000;
  std::int64_t bonos = 0;
  MachineState machine;
  Mission mission;

  int visits = 0;
  Time lastDaily = 0;
  int visitStreak = 0;
  int notificationsSent = 0;
  std::vector<Notification> notifications;

  Time lastBag = 0;
  Time lastVideo = 0;
  int videoStreak = 0;
  int purchasesBegun = 0;
  std::set<std::string> paidTransactions;

  void Credit(std::int64_t amount) { coins = std::min(coins + amount, kMostCoins); }
};

}  // namespace devserver
