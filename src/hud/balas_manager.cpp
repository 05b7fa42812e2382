/*
 * Picks one of four displays for the bullets of the current result: "0" without an accumulator,
 * blank when the whole total was just won, a count with sound, or the plain total. The blank sets
 * hasMoreAmmunition, which makes a later call count up even without a new win.
 */
#include "hud/balas_manager.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/game_manager.h"
#include "platform/ui/label.h"
#include "shell/odometer_manager.h"

namespace zerrow {
namespace {

// The play waits while bullets are counted one by one, so of a huge number only the last are.
constexpr std::int64_t kMostBulletsCounted = 100;

}  // namespace

Routine BalasManager::SetBalas() {
  GameManager& game = GameManager::instance();
  GameStatus& play = game.gameStatus;
  if (play.cameraIsDown) co_return;

  _displayBalas->SetActive(true);
  const std::optional<Accumulator> bullets = play.slotPlayResult.gameStatus.accumulator;
  if (!bullets) {
    _balasValue->SetText("0");
    co_return;
  }
  const std::int64_t total = bullets->total;
  if (total == bullets->won) {
    play.hasMoreAmmunition = true;
    _balasValue->SetText("");
  } else if (game.HasWonBalas() || play.hasMoreAmmunition) {
    const std::int64_t before = game.HasWonBalas() ? total - bullets->won : 0;
    // With 20 won of 250 the count runs from 230. After a blank display it would start at 0, so
    // the limit lifts it to 150.
    const std::int64_t from = std::max({before, total - kMostBulletsCounted, std::int64_t{0}});
    co_await OdometerManager::instance().IndividualOdometerNSounds(_balasValue, from, total, false,
                                                                   _ac_fx_Balas);
    play.hasMoreAmmunition = false;
  } else {
    _balasValue->SetText(std::to_string(total));
  }
}

}  // namespace zerrow
