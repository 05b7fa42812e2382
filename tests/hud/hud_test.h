#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "core/brelix.h"
#include "hud/hud_manager.h"
#include "tests/support/game_test.h"

namespace zerrow {

// The slot scene at the start-up bet of 1,000, played by touch.
class HudTest : public GameTest {
 protected:
  explicit HudTest(HeadlessOptions options = {}) : GameTest(std::move(options)) {}

  static HUDManager& hud() { return InScene<HUDManager>(); }
  static std::string BankOnScreen() { return MarqueeManager::instance().bankText().text(); }

  void EnterSlot() {
    Enter("Main");
    game.Wait(2);
  }

  void Spin(const std::string& outcome) {
    backend().ForceNextSpin(outcome);
    Press("Play");
  }

  // Changes the `gameStatus` of the next spin's reply.
  void EditNextResult(std::function<void(nlohmann::json&)> edit) {
    game.http().InterceptOnce("/play", Interference::Edit([edit](HttpResponse& reply) {
      auto result = nlohmann::json::parse(reply.body);
      edit(result["gameStatus"]);
      reply.body = result.dump();
    }));
  }

  void AwaitChoice() {
    Await("a gamble's choice", [] { return hud().canPlayUpDouble; });
    game.Step();
  }

  void Risk(const std::string& popup, devserver::GambleResult result) {
    backend().ForceNextGamble(result);
    Press(popup + "/Gamble");
  }

  void ExpectPlayEndsLevelWithServer() {
    Await("the play to end", [] {
      return state().status == StatusType::NORMAL && hud().playButton->thisButton()->interactable;
    });
    game.Wait(1);
    EXPECT_EQ(BankOnScreen(), Brelix::IntToFormatString(backend().Coins()));
    EXPECT_EQ(state().bank, backend().Coins());
    EXPECT_EQ(game.Text("BonosCounter/Bonos"), Brelix::IntToFormatString(backend().Bonos()));
    EXPECT_FALSE(hud().IsDoubleHUDActive());
    EXPECT_FALSE(hud()._upOrBonusHUD->activeSelf());
  }
};

}  // namespace zerrow
