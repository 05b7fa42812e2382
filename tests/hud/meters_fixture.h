#pragma once

#include <string>

#include "hud/combo_manager.h"
#include "hud/lamps.h"
#include "tests/slot/slot_test.h"

namespace zerrow {

// The slot scene, for tests of its bet selector and its meters.
class MetersFixture : public SlotTest {
 protected:
  using SlotTest::SlotTest;

  static ComboManager& combo() { return *main()._comboBetPaytable; }
  static PlayResultStatus& features() { return state().slotPlayResult.gameStatus; }

  // "##......" for a row with its first two lamps lit.
  static std::string Lit(const Lamps& lamps) {
    std::string row;
    for (const Image* lamp : lamps) row += lamp->enabled() ? '#' : '.';
    return row;
  }

  // Until the play or the change of game is over, and the drop-down is open and still.
  void AwaitRest() {
    Await("the machine to rest", [] { return combo().opened && main()._tiradaTerminada(); });
    game.Wait(1);
  }

  // Runs a routine to its end, and returns the seconds that it took.
  double Run(Routine routine) {
    const RoutineHandle handle = main().StartRoutine(std::move(routine));
    return SecondsUntil([&] { return !handle.IsRunning(); });
  }
};

}  // namespace zerrow
