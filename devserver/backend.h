#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "devserver/message.h"
#include "devserver/settings.h"
#include "devserver/slot/outcome.h"

namespace devserver {

// For a backend in the game's own process. One that listens on a port makes up a key of its own.
inline constexpr char kDefaultApiKey[] = "0000000000000000000000000000000000000000";

struct BackendOptions {
  std::function<std::chrono::system_clock::time_point()> clock = std::chrono::system_clock::now;
  std::uint64_t seed = 1;
  std::string dataDir = {};  // Empty keeps the players in memory.
  std::string apiKey = kDefaultApiKey;
};

// Stands in for the game's backend, its challenge service and its hub, and knows nothing of how a
// request reached it. The same seed, clock and requests give the same replies. Not thread-safe.
class Backend {
 public:
  explicit Backend(BackendOptions options = {});
  ~Backend();

  Reply Handle(const Request& request);

  // The rest is for tests and the automatic player. It acts on the player heard from last or,
  // before anyone has come, on the one that the first new visitor will be.
  std::int64_t Coins();
  std::int64_t Bonos();  // A count, as on screen.
  void SetCoins(std::int64_t coins);
  void SetBonos(std::int64_t bonos);

  // Both queue. A spin's outcome, named as in docs/dev-server.md, waits for a game that has it; an
  // unknown name throws.
  void ForceNextSpin(const std::string& outcome);
  void ForceNextGamble(GambleResult result);

  void AddNotification(const std::string& type, int prize, const std::string& title = {},
                       const std::string& message = {});
  void ClearNotifications();
  void FinishChallenge(int index);
  void DropHubConnections();
  Settings& settings();

 private:
  struct Services;
  std::unique_ptr<Services> _services;
};

}  // namespace devserver
