/*
 * Loads the players from one JSON array when the store is made and writes them back on request.
 * The field lists given to STORED serve both directions, so reading and writing cannot disagree
 * about names. Between the two, changes live only in the deque: a player from Add, or an edit made
 * through a returned reference, reaches the disk at the next Save.
 */
#include "devserver/player_store.h"

#include "devserver/files.h"
#include "devserver/wire.h"

namespace devserver {

#define STORED NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT
// A key missing from the file takes its default, so older files still load once a field is added
// here. A field left out of its list is not saved.
STORED(Cell, figure, mark)
STORED(Nudges, allowed, strips, best)
STORED(DoubleGamble, stake, remaining, collected, lastKept)
STORED(Card, coins, bonos, bullets, mark, character, surprise)
STORED(MinigameDraw, id, rows, bullets, chosen)
STORED(FixedWild, cell, spins)
STORED(TopMeters, lights, wild)
STORED(MachineState, playNumber, game, bet, grid, open, suggestedHolds, nudges, rung, gamble,
       minigame, batteries, top, bullets, arrested)
STORED(Notification, id, type, prize, title, message, visitStreak)
STORED(Challenge, goal, progress, collected)
STORED(Mission, start, challenges, collected, endAnnounced, owesLastLook)
STORED(Player, code, pushId, joined, coins, bonos, machine, mission, visits, lastDaily, visitStreak,
       notificationsSent, notifications, lastBag, lastVideo, videoStreak, purchasesBegun,
       paidTransactions)
#undef STORED

PlayerStore::PlayerStore(const std::string& dataDir) {
  if (dataDir.empty()) return;
  _path = dataDir + "/players.json";
  _saved = ReadFile(_path).value_or("[]");
  try {
    Json::parse(_saved).get_to(_players);
  } catch (const Json::exception& error) {
    throw std::runtime_error(_path + " is damaged: " + error.what());
  }
}

Player* PlayerStore::FindByCode(const std::string& code) {
  for (Player& player : _players) {
    if (player.code == code) return &player;
  }
  return nullptr;
}

Player* PlayerStore::FindByPushId(const std::string& pushId) {
  for (Player& player : _players) {
    if (player.pushId == pushId) return &player;
  }
  return nullptr;
}

Player& PlayerStore::Add() {
  Player& player = _players.emplace_back();
  // The size already counts the new player, so the first is AGENTE1.
  player.code = "AGENTE" + std::to_string(_players.size());
  return player;
}

void PlayerStore::Save() {
  if (_path.empty()) return;
  // Bytes that are not valid UTF-8 are replaced; by default dump would throw on them.
  std::string text = Json(_players).dump(-1, ' ', false, Json::error_handler_t::replace);
  if (text == _saved) return;
  WritePrivateFile(_path, text);
  // Set after the write, so one that throws is tried again by the next Save.
  _saved = std::move(text);
}

}  // namespace devserver
