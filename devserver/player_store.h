#pragma once

#include <deque>
#include <string>

#include "devserver/player.h"

namespace devserver {

// Every player, in memory and, given a data folder, in a file there. References to players stay
// valid for the life of the store.
class PlayerStore {
 public:
  // Throws rather than start afresh over a file that it cannot read.
  explicit PlayerStore(const std::string& dataDir);

  Player* FindByCode(const std::string& code);
  Player* FindByPushId(const std::string& pushId);
  Player& Add();
  void Save();

 private:
  std::string _path;
  std::string _saved;
  std::deque<Player> _players;
};

}  // namespace devserver
