/*
 * Keeps the bank, the bonos, the bet and the status in step with the server. A spin is first
 * charged locally by ChargeBetAfterPlay, and a Send method builds its body. Once the reply is in
 * `slotPlayResult`, UpdateStatus derives the status from it, and UpdateMarqueeValues replaces the
 * local sums with the server's. The view flags run through all of this, as they decide the lines,
 * the cost in bonos and whether bonos are needed at all.
 */
#include "core/game_status.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/brelix.h"
#include "core/game_manager.h"
#include "platform/runtime/services.h"
#include "platform/services/preferences.h"
#include "shell/apps_flyer_manager.h"
#include "shell/marquee_manager.h"

namespace zerrow {
namespace {

// How many times the left top game's cost in bonos the right one asks.
constexpr int kRightGameCostFactor = 2;

const std::vector<int>& Bets() { return GameManager::instance().settings.mobile.bets; }

// Null until the settings have come.
const GameModel* FindGameModel() {
  // The pointer leads into the settings, so it must not be kept across their replacement.
  const GameManager& game = GameManager::instance();
  const auto entry = game.settings.games.find(game.gameName);
  return entry == game.settings.games.end() ? nullptr : &entry->second;
}

void RefreshBonosCounter() {
  if (const auto& hud = MarqueeManager::instance().hud) hud->UpdateBonosHUD();
}

// An absent feature gives an empty id, which is reported and sent all the same.
template <class Feature>
std::string ReportChoice(const std::optional<Feature>& feature) {
  std::string id = feature ? feature->playId : "";
  AppsFlyerManager::instance().AF_Play(id);
  return id;
}

// Whether a view stored as chosen can be paid for, forgetting it when not; nothing if not stored.
std::optional<bool> CanRestoreView(const char* key, bool isAffordable) {
  Preferences& preferences = *services().preferences;
  if (preferences.GetInt(key) != 1) return std::nullopt;
  if (!isAffordable) preferences.SetInt(key, 0);
  return isAffordable;
}

}  // namespace

// The names stand in the order of the enum, which is their index. A new status needs its name at
// the same position.
const char* ToString(StatusType status) {
  constexpr const char* kNames[] = {"NORMAL",          "ADVANCES",    "RETENTIONS",
                                    "DOUBLE_OR_BONUS", "UP_OR_BONUS", "MINIGAME"};
  return kNames[static_cast<int>(status)];
}

int GameStatus::minBetIndex() const {
  const GameModel* model = FindGameModel();
  // The setting counts from 1 and the list of bets from 0.
  return model ? model->minBetIndex - 1 : 0;
}

// The fallback of 1 also keeps the divisions by this value valid before settings come.
int GameStatus::minBet() const { return Bets().empty() ? 1 : Bets()[minBetIndex()]; }

// With a minimum bet of 20, a bet of 100 costs 5 bonos in the left top game and 10 in the right
// one. The bottom game costs none.
std::int64_t GameStatus::BonosCost(int amount) const {
  if (cameraIsDown) return 0;
  return std::int64_t{amount / minBet()} * (cameraIsTopLeft ? 1 : kRightGameCostFactor);
}

bool GameStatus::CanPay(int amount) const {
  return bank >= amount && (cameraIsDown || bonos >= BonosCost(amount));
}

void GameStatus::TakeBonosFromResult() {
  if (const auto& bonus = slotPlayResult.gameStatus.bonus) bonos = bonus->total / minBet();
}

void GameStatus::UpdateStatus() {
  // DeriveStatus runs before the exchange, so `oldStatus` receives the status of the previous
  // call. A second call on the same result would overwrite it, and UpdateMarqueeValues depends on
  // it.
  oldStatus = std::exchange(status, DeriveStatus());
  Brelix::Log(fmt::format("Status: {}", ToString(status)));
  Brelix::Log(fmt::format("OldStatus: {}", ToString(oldStatus)));
}

// The order is the priority: a result that offers both advances and retentions gives ADVANCES. A
// finished minigame no longer counts, so the offers behind it get their turn.
StatusType GameStatus::DeriveStatus() const {
  const GameManager& game = GameManager::instance();
  if (game.HasMinigame() && !slotPlayResult.minigame->minigameFinished) return MINIGAME;
  if (game.HasAdvances()) return ADVANCES;
  if (game.HasDoubleOrBonus()) return DOUBLE_OR_BONUS;
  if (game.HasRetentions()) return RETENTIONS;
  if (game.HasUpOrBonus()) return UP_OR_BONUS;
  return NORMAL;
}

// Checks no funds itself; CanPay answers that beforehand.
void GameStatus::ChargeBetAfterPlay() {
  bank -= bet;
  MarqueeManager::instance().UpdateBankMarquee();
  if (cameraIsDown) return;
  bonos -= BonosCost(bet);
  RefreshBonosCounter();
}

void GameStatus::AddReward(int coins) {
  bank += coins;
  // UpdateMarqueeValues later copies `credits` over the bank, so coins missing here would vanish
  // then. The sum is made in 64 bits and capped: 2147483000 plus 1000 gives 2147483647.
  slotPlayResult.credits = static_cast<int>(
      std::min<std::int64_t>(std::int64_t{slotPlayResult.credits} + coins, INT32_MAX));
}

void GameStatus::UpdateMarqueeValues() {
  // The gamble panel owns the display until it has drained its prize.
  if (oldStatus == DOUBLE_OR_BONUS) return;
  bank = slotPlayResult.credits;
  TakeBonosFromResult();
  MarqueeManager::instance().UpdateBankMarquee();
  RefreshBonosCounter();
}

// Needs settings that hold this game, since `at` throws otherwise, and a bank and bonos that are
// already set, since they decide both the view and the bet.
void GameStatus::SetDefaultBetValues() {
  const GameManager& game = GameManager::instance();
  const int position = game.HasMissions() ? game.settings.mobile.challengeSettings.minBet
                                          : game.settings.games.at(game.gameName).defaultBetIndex;
  // A bet below the minimum has no button.
  _defaultBetIndex = std::max(position - 1, minBetIndex());
  RebuildBonosTable();
  RestoreCamera();

  // CanPay depends on the view, so this comes after RestoreCamera. With bets of 10, 20 and 50, a
  // default of 50 and a bank of 30, the bottom game starts at 20. The minimum bet is kept even
  // when it cannot be paid.
  betIndex = _defaultBetIndex;
  while (betIndex > minBetIndex() && !CanPay(Bets()[betIndex])) --betIndex;
  bet = Bets()[betIndex];
}

int GameStatus::LinesOfLastPlay() const {
  const std::vector<int>& grid = slotPlayResult.grid;
  if (grid.empty()) return GetPlayRequestLines();
  return std::ssize(grid) == kTopGridCells ? kTopGameLines : 1;
}

void GameStatus::AdaptToSettings() {
  // The table follows from the bets, so it is rebuilt even while no bet has been chosen.
  RebuildBonosTable();
  if (bet == 0) return;
  // The range tests guard the indexing in the last one. A bet of 50 that moves from index 2 to 3
  // in the new list counts as gone, and the defaults are chosen again.
  const bool isStillOffered = betIndex >= minBetIndex() &&
                              std::max(betIndex, _defaultBetIndex) < std::ssize(Bets()) &&
                              Bets()[betIndex] == bet;
  if (!isStillOffered) SetDefaultBetValues();
}

void GameStatus::RebuildBonosTable() const {
  std::vector<int>& table = GameManager::instance().settings.mobile.bonos;
  table.clear();
  // Prices are those of the left top game: bets of 20, 40 and 100 with a minimum of 20 give 1, 2
  // and 5.
  for (const int amount : Bets()) table.push_back(amount / minBet());
}

void GameStatus::RestoreCamera() {
  // A view that was not stored leaves its flag alone. With both views stored and a single bono
  // left, the player returns to the top but to the left game.
  if (const auto isUp = CanRestoreView(kCameraIsUpKey, bonos >= 1)) cameraIsDown = !*isUp;
  if (const auto isRight = CanRestoreView(kCameraIsTopRightKey, bonos >= kRightGameCostFactor)) {
    cameraIsTopLeft = !*isRight;
  }
}

void GameStatus::ForgetDoubleSums() {
  services().preferences->DeleteKey(kDoubleTotalKey);
  services().preferences->DeleteKey(kDoubleBankKey);
}

void GameStatus::ResetGameStatusValues() {
  // `assign` also restores the length to one zero per reel.
  selectedRetentions.assign(kReelCount, 0);
  selectedAdvances.assign(kReelCount, 0);
  usedAdvances = 0;
  hasMoreAmmunition = false;
  paytableIsDeploying = false;
}

// The id reported is that of the result still held, as the new play has none yet.
PlayRequest GameStatus::SendPlay() const {
  AppsFlyerManager::instance().AF_Play(slotPlayResult.playId);
  return {GetPlayRequestLines(), GetPlayRequestBetsPerLine()};
}

PlayRetentionsRequest GameStatus::SendPlayRetentions() const {
  return {ReportChoice(slotPlayResult.gameStatus.retentions), selectedRetentions};
}

PlayAdvanceRequest GameStatus::SendPlayAdvances() const {
  return {ReportChoice(slotPlayResult.gameStatus.advances), selectedAdvances, usedAdvances};
}

PlayUpOrBonusRequest GameStatus::SendPlayUpOrBonus(bool keep) const {
  return {ReportChoice(slotPlayResult.gameStatus.upOrBonus), keep};
}

PlayDoubleOrBonusRequest GameStatus::SendPlayDoubleOrBonus(bool keep) const {
  return {ReportChoice(slotPlayResult.gameStatus.doubleOrBonus), keep};
}

}  // namespace zerrow
