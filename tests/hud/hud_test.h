/*
 * Gives the HUD tests their way into the slot scene and the steps they share: waiting for a
 * gamble, risking a prize with a forced result, and checking that a finished play leaves screen
 * and backend with the same balances.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/brelix.h"
#include "hud/hud_manager.h"
#include "tests/slot/slot_test.h"

namespace zerrow {

// The slot scene at the start-up bet of 1,000, played by touch.
class HudTest : public SlotTest {
 protected:
  using SlotTest::SlotTest;

  static HUDManager& hud() { return InScene<HUDManager>(); }

  void EnterSlot() {
    Enter("Main");
    game.Wait(2);
  }

  // Whether the node at that path is on show.
  bool Shows(std::string_view path) const { return game.Locate(path).has_value(); }

  void AwaitChoice() {
    Await("a gamble's choice", [] { return hud().canPlayUpDouble; });
    game.Step();
  }

  // The result is queued first, because the press already sends the gamble.
  void Risk(const std::string& popup, devserver::GambleResult result) {
    backend().ForceNextGamble(result);
    Press(popup + "/Gamble");
  }

  void ExpectPlayEndsLevelWithServer() {
    Await("the play to end", [] {
      return state().status == StatusType::NORMAL && hud().playButton->thisButton()->interactable;
    });
    // The extra second lets the figures on screen settle before they are compared.
    game.Wait(1);
    EXPECT_EQ(bankText(), Brelix::IntToFormatString(backend().Coins()));
    ExpectBalanceOfServer();
    EXPECT_EQ(game.Text("BonosCounter/Bonos"), Brelix::IntToFormatString(backend().Bonos()));
    EXPECT_FALSE(hud().IsDoubleHUDActive());
    EXPECT_FALSE(hud()._upOrBonusHUD->activeSelf());
  }
};

}  // namespace zerrow
