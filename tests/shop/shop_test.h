#pragma once

#include "platform/services/dates.h"
#include "shell/marquee_manager.h"
#include "shell/popup_manager.h"
#include "shop/purchaser.h"
#include "tests/support/game_test.h"

namespace zerrow {

// A new player, with 100,000 coins, a free bag and a day of offers ahead.
class ShopTest : public GameTest {
 protected:
  static constexpr int kStartingCoins = 100'000;
  static constexpr double kMinute = 60;
  static constexpr double kHour = 60 * kMinute;

  static bool IsLocked() {
    return Purchaser::instance().m_PurchaseInProgress || !marquee().btnsInteractables;
  }
  SandboxStore& store() { return game.installation().store; }

  // Both start from wherever the top bar's button can be reached.
  void EnterShop() {
    game.Wait(3);
    Press("TopBar/Shop");
    AwaitScene("Shop");
    game.Step();
  }
  void ReenterShop() {
    Press("Shop/Back");
    AwaitScene("Home");
    EnterShop();
  }
  void OpenShop() {
    GoHome();
    EnterShop();
  }

  void Accept(PopupType type) {
    AwaitPopup(type);
    Press("Accept");
    Await("the popup to go", [] { return popups().IsIdle(); });
  }
  void AwaitRelease() {
    Await(
        "the lock to be released", [] { return !IsLocked(); }, 10);
  }
  void ExpectCoins(int64_t coins) {
    EXPECT_EQ(backend().Coins(), coins);
    EXPECT_EQ(state().bank, coins);
  }

  void GoAway(double seconds) {
    game.SetFocus(false);
    game.clock().Advance(seconds);
    game.SetFocus(true);
    game.Wait(1.1);
  }
  // Of a countdown under a day.
  double SecondsShown(const std::string& path) {
    return ToSeconds(ParseTimeSpan(game.Text(path)).value());
  }
};

}  // namespace zerrow
