#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/minigame_records.h"
#include "platform/services/json_fields.h"

// The result of a play. Field names are the JSON keys. A list that the server left out is empty;
// whatever means something by being absent is optional.
namespace zerrow {

// The bottom game's marked cells: footprints, then fingerprints. The server may send fewer lists.
using BatteryCells = std::vector<std::vector<int>>;

// The keys of `fixWild`.
inline constexpr char kFixWildTopLeftKey[] = "zerrowhalvory";
inline constexpr char kFixWildTopRightKey[] = "zerrowSpecialAgent";

// The keys of the top games' lights in `counters`, whose other keys are bets.
inline constexpr int kTopLeftCounterKey = 0;
inline constexpr int kTopRightCounterKey = 1;

struct Wild {
  int position = 0;
  int from = 0;
  int to = 0;
  JSON_FIELDS(position, from, to)
};

struct PrizedLine {
  int lineNumber = 0;
  std::vector<int> sequence = {};  // The cells of the line.
  std::vector<Wild> wild = {};
  int symbol = 0;
  JSON_FIELDS(lineNumber, sequence, wild, symbol)
};

struct Ui {
  int betsPerLine = 0;
  JSON_FIELDS(betsPerLine)
};

// Bonos, as coins: their count times the minimum bet.
struct Bonus {
  std::int64_t total = 0;
  int won = 0;
  std::vector<int> sequence = {};
  JSON_FIELDS(total, won, sequence)
};

// Bullets (balas).
struct Accumulator {
  int total = 0;
  int won = 0;
  std::vector<int> sequence = {};
  JSON_FIELDS(total, won, sequence)
};

struct MultipleProgressivesWon {
  int key = 0;
  std::optional<std::vector<int>> value = {};
  JSON_FIELDS(key, value)
};

struct MultipleProgressives {
  std::map<int, std::vector<int>> counters = {};
  std::optional<MultipleProgressivesWon> won = {};
  JSON_FIELDS(counters, won)
};

struct Progressive {
  int total = 0;
  int won = 0;
  std::vector<int> grid = {};
  int wonSymbol = 0;
  std::vector<PrizedLine> prizedLines = {};
  JSON_FIELDS(total, won, grid, wonSymbol, prizedLines)
};

// Holds. This and the next three are on offer only while their `playId` is not empty.
struct Retentions {
  std::string playId = {};
  std::vector<int> sugestedRetentions = {};  // The server's spelling.
  std::vector<int> grid = {};
  std::optional<BatteryCells> improvedGridPositions = {};
  JSON_FIELDS(playId, sugestedRetentions, grid, improvedGridPositions)
};

// Nudges.
struct Advances {
  std::string playId = {};
  int totalAdvances = 0;
  std::vector<int> reelsAutomaticSequence = {};  // How often the automatic nudge moves each reel.
  std::vector<int> grid = {};
  std::optional<BatteryCells> improvedGridPositions = {};
  JSON_FIELDS(playId, totalAdvances, reelsAutomaticSequence, grid, improvedGridPositions)
};

struct DoubleOrBonus {
  std::string playId = {};
  int accumulated = 0;
  int remaining = 0;
  int doubledPrize = 0;
  int prizeToGamble = 0;
  JSON_FIELDS(playId, accumulated, remaining, doubledPrize, prizeToGamble)
};

// The ladder.
struct UpOrBonus {
  std::string playId = {};
  int multiplier = 0;  // The current rung.
  bool up = false;
  JSON_FIELDS(playId, multiplier, up)
};

struct Increment8Lines {
  int total = 0;
  int won = 0;
  std::vector<int> sequence = {};
  JSON_FIELDS(total, won, sequence)
};

struct FixWild {
  int wildPosition = 0;
  int spinsRemaining = 0;
  JSON_FIELDS(wildPosition, spinsRemaining)
};

struct PlayResultStatus {
  std::optional<Ui> ui = {};
  std::optional<Bonus> bonus = {};
  std::optional<Accumulator> accumulator = {};
  std::optional<MultipleProgressives> multipleProgressives = {};
  std::optional<Progressive> progressive = {};
  std::optional<Retentions> retentions = {};
  std::optional<Advances> advances = {};
  std::optional<DoubleOrBonus> doubleOrBonus = {};
  std::optional<UpOrBonus> upOrBonus = {};
  std::optional<Increment8Lines> increment8Lines = {};
  std::optional<WantedMinigame> wantedMinigame = {};
  std::optional<std::map<std::string, FixWild>> fixWild = {};
  JSON_FIELDS(ui, bonus, accumulator, multipleProgressives, progressive, retentions, advances,
              doubleOrBonus, upOrBonus, increment8Lines, wantedMinigame, fixWild)
};

struct TestPlayResult {
  bool finished = false;
  JSON_FIELDS(finished)
};

struct SlotPlayResultBase {
  int credits = 0;
  PlayResultStatus gameStatus;  // A reply without one is never accepted.
  std::string playId;
  bool jackpot = false;
  std::vector<int> grid;
  std::vector<PrizedLine> lines;
  std::optional<MinigamePrize> minigame;
  std::optional<BatteryCells> improvedGridPositions;
  JSON_FIELDS(credits, gameStatus, playId, jackpot, grid, lines, minigame, improvedGridPositions)
};

struct SlotPlayResult : SlotPlayResultBase {
  std::int64_t accumulated = 0;
  JSON_FIELDS_AFTER(SlotPlayResultBase, accumulated)
};

// The body of a refused play.
struct ErrorHandler {
  std::string origin = {};
  std::string message = {};
  int code = 0;
  JSON_FIELDS(origin, message, code)
};

}  // namespace zerrow
