#pragma once

#include <string>

#include "hud/combo_manager.h"
#include "hud/lamps.h"
#include "platform/ui/image.h"
#include "slot/main_script.h"
#include "tests/support/game_test.h"

namespace zerrow {

// The slot scene, for tests of its bet selector and its meters.
class MetersFixture : public GameTest {
 protected:
  enum class View { Bottom, Left, Right };

  using GameTest::GameTest;

  static MainScript& driver() { return InScene<MainScript>(); }
  static ComboManager& combo() { return *driver()._comboBetPaytable; }
  static PlayResultStatus& features() { return state().slotPlayResult.gameStatus; }

  // "##......" for a row with its first two lamps lit.
  static std::string Lit(const Lamps& lamps) {
    std::string row;
    for (const Image* lamp : lamps) row += lamp->enabled() ? '#' : '.';
    return row;
  }

  // With the drop-down open and the machine at rest.
  void EnterSlot(View view = View::Bottom, int bonos = 1000) {
    backend().SetBonos(bonos);
    preferences().SetInt(GameStatus::kCameraIsUpKey, view != View::Bottom);
    preferences().SetInt(GameStatus::kCameraIsTopRightKey, view == View::Right);
    Enter("Main");
    AwaitRest();
  }

  void AwaitRest() {
    Await("the machine to rest", [] { return combo().opened && driver().tiradaTerminada(); });
    game.Wait(1);
  }

  void Spin(const std::string& outcome) {
    backend().ForceNextSpin(outcome);
    Press("Play");
  }

  // Runs a routine to its end, and returns the seconds that it took.
  double Run(Routine routine) {
    const uint64_t start = game.frames();
    const RoutineHandle handle = driver().StartRoutine(std::move(routine));
    Await("the routine to end", [&] { return !handle.IsRunning(); });
    return static_cast<double>(game.frames() - start) / HeadlessGame::kFramesPerSecond;
  }
};

}  // namespace zerrow
