/*
 * Small helpers for the gamble displays: counting won bonos, swapping an option's two labels,
 * blinking the winning option and timing the alternation.
 */
#include "hud/gamble_display.h"

#include "core/game_manager.h"
#include "core/lookups.h"
#include "hud/lamps.h"
#include "platform/animation/flash.h"

namespace zerrow {

int WonBonos() {
  const GameStatus& status = GameManager::instance().gameStatus;
  return OrEmpty(status.slotPlayResult.gameStatus.bonus).won / status.minBet();
}

void ShowTwin(Label& lit, Label& dimmed, bool isLit) {
  lit.SetEnabled(isLit);
  dimmed.SetEnabled(!isLit);
}

Routine FlashOption(Node& wonMark, std::function<void(bool lit)> light) {
  constexpr int kBlinks = 4;
  return Flash(kBlinks, kLampBlinkSeconds, [&wonMark, light = std::move(light)](bool lit) {
    light(lit);
    wonMark.SetActive(lit);
  });
}

Routine HoldOption(float seconds, const bool* running) {
  constexpr int kSlices = 5;
  // Waiting in fifths lets a cleared flag end the wait early: a 0.3 second period stops within
  // about 0.06.
  for (int slice = 0; slice < kSlices && *running; ++slice) co_await WaitSeconds(seconds / kSlices);
}

}  // namespace zerrow
