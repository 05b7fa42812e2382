#include "hud/batteries_manager.h"

#include <algorithm>

#include "core/brelix.h"
#include "core/game_manager.h"
#include "core/lookups.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/audio_manager.h"

namespace zerrow {
namespace {

// Their places in the server's pairs of counts.
constexpr int kFootprints = 0;
constexpr int kFingerprints = 1;

constexpr int kRepeatsAfterMinigame = 3;
constexpr int kStatesPerRepeat = 4;
constexpr double kDrainStepSeconds = 0.02;

// Lays one battery out from the current result, and returns how many cells are lit.
int LayOut(const Lamps& cells, int battery) {
  const GameManager& game = GameManager::instance();
  const GameStatus& play = game.gameStatus;
  if (!game.HasBatteriesProgressiveInBet()) return LightFirst(cells, 0);

  const MultipleProgressives& progressives = *play.slotPlayResult.gameStatus.multipleProgressives;
  int count = EntryOrZero(progressives.counters.at(play.bet), battery);

  // What a minigame added is still to be staged, so it is left out. A count of 0 has come round.
  if (game.HasWonProgressive() && progressives.won->key > kTopRightCounterKey &&
      play.status == GameStatus::MINIGAME) {
    const int added = EntryOrZero(*progressives.won->value, battery);
    if (added > 0) count = (count <= 0 ? static_cast<int>(cells.size()) : count) - added;
  }
  return LightFirst(cells, count);
}

}  // namespace

void BatteriesManager::ActivarBateriasBet() {
  const int betIndex = GameManager::instance().gameStatus.betIndex;
  _pisadasPrize->SetText(Brelix::IntToMinString(EntryOrZero(_pisadasPrizeValue, betIndex), true));
  _huellasPrize->SetText(Brelix::IntToMinString(EntryOrZero(_huellasPrizeValue, betIndex), true));
  numPisadas = LayOut(_pisadasImgs, kFootprints);
  numHuellas = LayOut(_huellasImgs, kFingerprints);
}

Routine BatteriesManager::ActivarBateria(int pisadasAdded, int huellasAdded) {
  const bool afterMinigame = GameManager::instance().gameStatus.oldStatus == GameStatus::MINIGAME;
  _numRepeticiones = afterMinigame ? kRepeatsAfterMinigame : 1;

  const bool isPisada = pisadasAdded > 0;
  const int added = isPisada ? pisadasAdded : huellasAdded;
  if (added <= 0) co_return;

  const Lamps& cells = Cells(isPisada);
  int& count = isPisada ? numPisadas : numHuellas;
  for (int i = 0; i < added && count < std::ssize(cells); ++i) {
    AudioManager::instance().PlayClip(_audioBatteries[0]);
    co_await Flicker({cells[count]}, true, 1 + _numRepeticiones * kStatesPerRepeat);
    ++count;
  }
  if (count >= std::ssize(cells)) count = 0;
}

Routine BatteriesManager::EmptyBatteries(bool isPisada, Ref<AudioSource> aSourcePremio) {
  // The pool may hand the source to another sound, even a loop, between two looks at it.
  const AudioClip prize = aSourcePremio ? aSourcePremio->clip : AudioClip();
  while (aSourcePremio && aSourcePremio->isPlaying() && aSourcePremio->clip == prize) {
    co_await Flicker(Cells(isPisada), false, 2);
  }
}

Routine BatteriesManager::EmptyBatteriesFin(bool isPisada) {
  const Lamps& cells = Cells(isPisada);
  for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell) {
    (*cell)->SetEnabled(false);
    co_await WaitSeconds(kDrainStepSeconds);
  }
}

bool BatteriesManager::LastBatteryIsEnabled(bool isPisada) const {
  return Cells(isPisada).back()->enabled();
}

}  // namespace zerrow
