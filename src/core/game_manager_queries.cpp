/*
 * Answers yes-or-no questions about the current play result and stores its grid in preferences.
 * The queries keep no answer of their own; they read the result again on each call, so they follow
 * it as soon as it changes. GameStatus builds on them: it picks the next status from the offers
 * that they report. Saving works the other way round and reads the status and the view flags to
 * choose a key and the marks to store.
 */
#include <fmt/format.h>

#include "core/game_manager.h"
#include "core/lookups.h"
#include "platform/runtime/services.h"
#include "platform/services/preferences.h"

namespace zerrow {
namespace {

// A feature that came with an empty play id counts as no offer, just like an absent one.
template <class Feature>
bool IsOnOffer(const std::optional<Feature>& feature) {
  return feature && !feature->playId.empty();
}

template <class Meter>
bool IsAboveZero(const std::optional<Meter>& meter, int Meter::*count) {
  return meter && (*meter).*count > 0;
}

std::string Join(const std::vector<int>& numbers) {
  return fmt::format("{}", fmt::join(numbers, ","));
}

}  // namespace

bool GameManager::HasAdvances() const { return IsOnOffer(features().advances); }

bool GameManager::HasRetentions() const { return IsOnOffer(features().retentions); }

bool GameManager::HasDoubleOrBonus() const { return IsOnOffer(features().doubleOrBonus); }

bool GameManager::HasUpOrBonus() const { return IsOnOffer(features().upOrBonus); }

// Stays true after the minigame has been played; DeriveStatus tests `minigameFinished` itself.
bool GameManager::HasMinigame() const {
  return result().minigame && !result().minigame->minigameId.empty();
}

// The win is in coins, so it has to reach the price of one bono. With a minimum bet of 20, a win
// of 20 counts and 19 does not.
bool GameManager::HasWonBonus() const {
  return features().bonus && features().bonus->won >= gameStatus.minBet();
}

bool GameManager::HasPrizedLines() const { return !result().lines.empty(); }

bool GameManager::GridIsEmpty() const { return result().grid.empty(); }

bool GameManager::HasMissions() const {
  return settings.mobile.challengeSettings.enable && settings.mission;
}

bool GameManager::HasIncrementLines() const {
  return IsAboveZero(features().increment8Lines, &Increment8Lines::total);
}

bool GameManager::HasWonIncrementLines() const {
  return IsAboveZero(features().increment8Lines, &Increment8Lines::won);
}

bool GameManager::HasBatteries() const { return result().improvedGridPositions.has_value(); }

// Only the key matters: a counter with an empty list still counts.
bool GameManager::HasCounter(int key) const {
  const auto& progressives = features().multipleProgressives;
  return progressives && progressives->counters.contains(key);
}

bool GameManager::HasBatteriesProgressiveInBet() const { return HasCounter(gameStatus.bet); }

bool GameManager::HasTopProgressiveLeft() const { return HasCounter(kTopLeftCounterKey); }

bool GameManager::HasTopProgressiveRight() const { return HasCounter(kTopRightCounterKey); }

// Tests that a value came, not what it holds; an empty list is still a win.
bool GameManager::HasWonProgressive() const {
  const auto& progressives = features().multipleProgressives;
  return progressives && progressives->won && progressives->won->value;
}

bool GameManager::HasWonProgressivePrize() const {
  return features().progressive && features().progressive->total < features().progressive->won;
}

bool GameManager::HasFixWild() const { return features().fixWild.has_value(); }

bool GameManager::HasFixWildOn(const char* game) const {
  const auto& wilds = features().fixWild;
  // `contains` has to come first, since `at` throws on a missing key.
  return wilds && wilds->contains(game) && wilds->at(game).spinsRemaining > 0;
}

bool GameManager::HasFixWildHalvory() const { return HasFixWildOn(kFixWildTopLeftKey); }

bool GameManager::HasFixWildSpecialAgent() const { return HasFixWildOn(kFixWildTopRightKey); }

bool GameManager::HasBalas() const {
  return IsAboveZero(features().accumulator, &Accumulator::total);
}

bool GameManager::HasWonBalas() const {
  return IsAboveZero(features().accumulator, &Accumulator::won);
}

// The span points into the stored gang, so writes through it change the record, and it must not
// outlive that record. It is empty when there is no record or no gang for the current bet.
std::span<GangPrize> GameManager::CurrentGang() {
  if (!wantedMinigameStatus) return {};
  auto& gangs = wantedMinigameStatus->gangPrizes;
  const auto gang = gangs.find(gameStatus.bet);
  return gang == gangs.end() ? std::span<GangPrize>() : gang->second;
}

void GameManager::SaveGridToStoredPrefs() {
  // A result without a grid leaves the last stored one in place.
  if (GridIsEmpty()) return;
  _gridString = Join(result().grid);
  const char* topKey = gameStatus.cameraIsTopLeft ? kLastTopLeftGridKey : kLastTopRightGridKey;
  if (gameStatus.cameraIsDown) SaveImprovedGrid();
  services().preferences->SetString(gameStatus.cameraIsDown ? kLastBottomGridKey : topKey,
                                    _gridString);
}

void GameManager::SaveImprovedGrid() const {
  // Goes by the status, so UpdateStatus must have run for this result first.
  const bool isNudging = gameStatus.status == GameStatus::ADVANCES && features().advances;
  const auto& marks =
      isNudging ? features().advances->improvedGridPositions : result().improvedGridPositions;
  BatteryCells cells = OrEmpty(marks);
  // The server may send fewer lists, and both are indexed below. One list {1, 4} is stored as
  // "1,4:", and no marks at all as ":".
  cells.resize(2);
  services().preferences->SetString(kLastBatteriesKey, Join(cells[0]) + ":" + Join(cells[1]));
}

}  // namespace zerrow
