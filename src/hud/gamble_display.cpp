#include "hud/gamble_display.h"

#include "core/game_manager.h"
#include "hud/lamps.h"

namespace zerrow {

int WonBonos() {
  const GameStatus& status = GameManager::instance().gameStatus;
  const std::optional<Bonus>& bonus = status.slotPlayResult.gameStatus.bonus;
  return bonus ? bonus->won / status.minBet() : 0;
}

void ShowTwin(Label& lit, Label& dimmed, bool isLit) {
  lit.SetEnabled(isLit);
  dimmed.SetEnabled(!isLit);
}

Routine FlashOption(std::function<void(bool lit)> light) {
  constexpr int kBlinks = 4;
  for (int blink = 0; blink < kBlinks; ++blink) {
    light(false);
    co_await WaitSeconds(kLampBlinkSeconds);
    light(true);
    co_await WaitSeconds(kLampBlinkSeconds);
  }
}

Routine HoldOption(float seconds, const bool* running) {
  constexpr int kSlices = 5;
  for (int slice = 0; slice < kSlices && *running; ++slice) co_await WaitSeconds(seconds / kSlices);
}

}  // namespace zerrow
