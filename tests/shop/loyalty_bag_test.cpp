/*
 * Follows the shop's recurring bag from free, through its countdown, to free again, while time
 * passes in the background or the device clock is moved. A claim goes to the server, whose answer
 * decides both the coins and the time left, so each test compares the tile and the timer with what
 * the backend has paid. The lock has to be released before the coins are compared.
 */
#include "tests/shop/shop_test.h"

namespace zerrow {
namespace {

constexpr int kBag = 20'000;

class LoyaltyBagTest : public ShopTest {
 protected:
  // Both signs are needed: a bag that is counting down is for sale, with a price on its tag and a
  // time in the timer.
  bool IsFree() { return game.Text("Bag/Tag/Price") == "GRATIS" && game.Text("Timer").empty(); }
  void PressBag() {
    Press("Bag");
    AwaitRelease();
    game.Step();
  }
};

TEST_F(LoyaltyBagTest, PaysOnceSchedulesItsReminderAndIsThenSold) {
  OpenShop();
  ASSERT_TRUE(IsFree());
  const DateTime claimedAt = game.clock().Now();
  Press("Bag");
  // These taps arrive while the claim holds the lock, so none may count: one redeem request, no
  // purchase, and the shop still open.
  game.Tap("Bag");
  game.Tap("Pack1");
  game.Tap("Shop/Back");
  AwaitRelease();
  ExpectCoins(kStartingCoins + kBag);
  EXPECT_EQ(state().slotPlayResult.credits, state().bank) << "an open play may end on it";
  EXPECT_EQ(Scenes::ActiveName(), "Shop");
  EXPECT_EQ(game.http().Logged("/redeemRecurringBonus").size(), 1u);
  EXPECT_TRUE(game.http().Logged("/purchases/").empty());
  EXPECT_EQ(game.Text("Bag/Coins"), "20.000");
  EXPECT_NEAR(SecondsShown("Timer"), 4 * kHour - 4, 2);
  EXPECT_FALSE(marquee().shopNotifications->bulletInLoop[Purchaser::kBagBullet]);

  const PushNotification reminder = game.installation().push.lastPosted().value();
  EXPECT_EQ(reminder.include_player_ids, std::vector{hub().osUserId()});
  EXPECT_EQ(reminder.send_after, FormatLongUtcDateTime(claimedAt + FromSeconds(4 * kHour)));

  // The bag is counting down now, so the same tile buys it and the purchase popup appears, which a
  // free claim does not show.
  Press("Bag");
  Accept(PopupType::PURCHASE_SUCCESS);
  AwaitRelease();
  ExpectCoins(kStartingCoins + 2 * kBag);
}

TEST_F(LoyaltyBagTest, CountsThroughTheBackgroundUntilItIsFreeAgain) {
  preferences().SetInt("notFreeCoinsIsToggled", 0);
  OpenShop();
  PressBag();
  EXPECT_FALSE(game.installation().push.lastPosted());

  const double left = SecondsShown("Timer");
  GoAway(10 * kMinute);
  // The extra second is the 1.1 that GoAway waits after the focus returns.
  EXPECT_NEAR(SecondsShown("Timer"), left - 10 * kMinute - 1, 1);
  GoAway(SecondsShown("Timer") - 5);
  EXPECT_FALSE(IsFree());
  Await(
      "the bag to be free", [&] { return IsFree(); }, 8);
  PressBag();
  ExpectCoins(kStartingCoins + 2 * kBag);
}

TEST_F(LoyaltyBagTest, RefusesADeviceClockMovedForwardAndCountsByTheServers) {
  OpenShop();
  PressBag();
  game.MoveDeviceClock(5 * kHour);
  game.Step();
  ASSERT_TRUE(IsFree());
  // The tile believes the device clock and looks free, but the server refuses the claim. The coins
  // stay at 120,000 and the timer takes up the server's remaining time.
  PressBag();
  ExpectCoins(kStartingCoins + kBag);

  const double left = SecondsShown("Timer");
  EXPECT_NEAR(left, 4 * kHour - 4, 2);
  game.Wait(20);
  EXPECT_NEAR(SecondsShown("Timer"), left - 20, 1) << "one countdown, not two";
  GoAway(10 * kMinute);
  EXPECT_NEAR(SecondsShown("Timer"), left - 21 - 10 * kMinute, 2);

  GoAway(4 * kHour);
  ASSERT_TRUE(IsFree());
  PressBag();
  ExpectCoins(kStartingCoins + 2 * kBag);
}

TEST_F(LoyaltyBagTest, AFailedRedeemGrantsNothingAndKeepsNoLock) {
  OpenShop();
  // A reply with an error status leaves the bag free without a popup, while a request that fails
  // outright ends in the connection error and a reload. Neither may pay or keep the lock.
  game.http().InterceptOnce("/redeemRecurringBonus", Interference::Reply(500, "<html>"));
  PressBag();
  EXPECT_TRUE(IsFree());

  game.http().InterceptOnce("/redeemRecurringBonus", Interference::Fail(HttpState::Error));
  Press("Bag");
  Accept(PopupType::CONNECTION_ERROR);
  OpenShop();
  ExpectCoins(kStartingCoins);
  PressBag();
  ExpectCoins(kStartingCoins + kBag);
}

TEST_F(LoyaltyBagTest, ADeviceClockSetBackMakesTheFreeBagCountAgain) {
  OpenShop();
  PressBag();
  GoAway(4 * kHour);
  ASSERT_TRUE(IsFree());

  game.MoveDeviceClock(-kHour);
  game.Wait(2);
  EXPECT_NE(game.Text("Bag/Tag/Price"), "GRATIS") << "the tile sells the bag while it counts";
  // Four hours had passed since the claim; one hour back leaves three of them, so about one hour
  // is left to count.
  EXPECT_NEAR(SecondsShown("Timer"), kHour - 10, 5);
  const double left = SecondsShown("Timer");
  game.Wait(3);
  EXPECT_NEAR(SecondsShown("Timer"), left - 3, 1);
}

}  // namespace
}  // namespace zerrow
