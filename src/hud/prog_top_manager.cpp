/*
 * Keeps the light rows of the two top games and the wanted board in step with the play results.
 * ActivarProgresivosTopIni sets both rows at once, while ActivarProgresivoTop adds newly won
 * lights one by one to the same counts. For the board, ActivarWantedIni first updates the gangs
 * held by GameManager, and SetWanted then draws the current one.
 */
#include "hud/prog_top_manager.h"

#include <algorithm>

#include "core/brelix.h"
#include "core/game_manager.h"
#include "core/lookups.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/audio_manager.h"

namespace zerrow {
namespace {

constexpr int kBlinkStates = 5;
constexpr int kCoinPrizeType = 0;
constexpr int kBossIndex = 0;

int LightsInResult(int counterKey) {
  const auto& progressives =
      GameManager::instance().gameStatus.slotPlayResult.gameStatus.multipleProgressives;
  if (!progressives || !progressives->counters.contains(counterKey)) return 0;
  return EntryOrZero(progressives->counters.at(counterKey), 0);
}

}  // namespace

void ProgTopManager::ActivarProgresivosTopIni() {
  numExamenes = LightFirst(_examenesImgs, LightsInResult(kTopLeftCounterKey));
  numCasos = LightFirst(_casosImgs, LightsInResult(kTopRightCounterKey));
}

Routine ProgTopManager::ActivarProgresivoTop(int total, int won, bool isLeft) {
  const Lamps& row = isLeft ? _examenesImgs : _casosImgs;
  const int length = static_cast<int>(row.size());
  int& count = isLeft ? numExamenes : numCasos;

  // The server has already started the next round of a row that this play filled.
  if (total < won) total = length;
  // A total of 5 with 2 won lights indexes 3 and 4. On a row of 8, a total of 1 with 3 won becomes
  // 8 and lights 5, 6 and 7.
  const int first = won > 0 ? std::max(total - won, 0) : total;
  for (int i = first; i < std::min(total, length); ++i) {
    AudioManager::instance().PlayClip(audiosProgresivo[kLightAdded]);
    // An odd number of states that starts lit also ends lit, so the new light stays on.
    co_await Flicker({row[i]}, true, kBlinkStates);
    ++count;
  }
  // This resets just the counter; darkening the lamps is left to EmptyTopProgressive.
  if (count >= length) count = 0;
}

Routine ProgTopManager::EmptyTopProgressive(bool isLeft) {
  return Flicker(isLeft ? _examenesImgs : _casosImgs, false, kBlinkStates);
}

void ProgTopManager::ActivarWantedIni() {
  GameManager& game = GameManager::instance();
  const SlotPlayResult& result = game.gameStatus.slotPlayResult;
  std::optional<WantedMinigame>& board = game.wantedMinigameStatus;

  // A board in the result replaces the stored one whole, so it is preferred to a single new gang.
  if (result.gameStatus.wantedMinigame) {
    board = result.gameStatus.wantedMinigame;
  } else if (game.HasMinigame()) {
    // A catch of the boss brings the next gang in place of the whole board.
    const MiniGamePlayResult& draw = result.minigame->play;
    if (draw.chosen == kBossIndex && !draw.evilMen.empty()) {
      if (!board) board.emplace();
      // Gangs stored for other bets stay as they are.
      board->gangPrizes[game.gameStatus.bet] = draw.evilMen;
    }
  }
  SetWanted();
}

void ProgTopManager::SetWanted() {
  const std::span<const GangPrize> gang = GameManager::instance().CurrentGang();
  const int minBet = GameManager::instance().gameStatus.minBet();
  for (size_t i = 0; i < _wantedImgs.size(); ++i) {
    const bool known = i < gang.size();
    _wantedImgs[i]->SetEnabled(known && gang[i].isArrested);
    _wantedValues[i]->SetEnabled(known && !gang[i].isArrested);
    if (!known) continue;
    // Prizes of other types are divided by the minimum bet in whole numbers: 250 at a minimum of
    // 20 gives 12.
    const int amount = gang[i].type == kCoinPrizeType ? gang[i].value : gang[i].value / minBet;
    _wantedValues[i]->SetText(Brelix::IntToMinString(amount, true));
  }
}

}  // namespace zerrow
