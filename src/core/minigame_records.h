#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/services/json_fields.h"

// What the server has drawn for a minigame. Field names are the JSON keys.
namespace zerrow {

// A member of the gang on the wanted board.
struct GangPrize {
  int type = 0;
  int value = 0;
  bool isArrested = false;
  JSON_FIELDS(type, value, isArrested)
};

struct WantedMinigame {
  std::map<int, std::vector<GangPrize>> gangPrizes = {};  // By bet.
  JSON_FIELDS(gangPrizes)
};

struct Suspect {
  int chosen = 0;
  int type = 0;
  JSON_FIELDS(chosen, type)
};

// A card of the shooting gallery.
struct GaleriaDeTiroTurns {
  int type = 0;
  int value = 0;
  bool isSurprise = false;
  JSON_FIELDS(type, value, isSurprise)
};

struct BadGuy {
  int id = 0;
  int prize = 0;
  JSON_FIELDS(id, prize)
};

// A turn of the cross-fire.
struct TiroteoTurn {
  std::vector<BadGuy> badGuys = {};
  JSON_FIELDS(badGuys)
};

struct SlotPrize {
  std::int64_t credits = 0;
  int spins = 0;
  JSON_FIELDS(credits, spins)
};

struct MiniGamePlayResult {
  SlotPrize accumulated = {};
  int accumulatedBonus = 0;
  int bullets = 0;
  int chosen = 0;
  std::vector<GangPrize> evilMen = {};
  // Rows of GaleriaDeTiroTurns, TiroteoTurns or Suspects, by minigame: json::Read<T>(turns.text).
  RawJson turns = {};
  std::vector<Suspect> finalSuspects = {};
  std::vector<Suspect> totalSuspects = {};
  std::map<int, int> charactersValue = {};
  int selectedBadge = 0;
  std::vector<int> leftBadges = {};
  JSON_FIELDS(accumulated, accumulatedBonus, bullets, chosen, evilMen, turns, finalSuspects,
              totalSuspects, charactersValue, selectedBadge, leftBadges)
};

// The values of `MinigamePrize::minigameId`.
inline constexpr char kGalleryId[] = "shootingGalleryMinigame";
inline constexpr char kCrossFireId[] = "crossFireMinigame";
inline constexpr char kParadeId[] = "identityParadeMinigame";
inline constexpr char kBadgesId[] = "theBadgesMinigame";
inline constexpr char kDonutsId[] = "donutMinigame";
inline constexpr char kWantedId[] = "wantedMinigame";

struct MinigamePrize {
  int type = 0;
  std::string minigameId = {};
  int minigameType = 0;
  int lineNumber = 0;
  std::vector<int> sequence = {};
  MiniGamePlayResult play = {};
  bool minigameFinished = false;  // Kept by the client: the player has come back from it.
  JSON_FIELDS(type, minigameId, minigameType, lineNumber, sequence, play, minigameFinished)
};

}  // namespace zerrow
