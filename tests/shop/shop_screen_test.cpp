/*
 * Checks what the shop screen shows and when it may open or close: amounts and prices by language,
 * offers and their clock, the tiles, and the cross-selling panel. The tests change settings, dates
 * or the locale and then enter the shop again, because the screen takes them up as it opens.
 * Restarts are used where something has to be remembered between runs, such as an offer already
 * seen or the day on which the panel was last shown.
 */
#include "shop/cross_selling_script.h"
#include "tests/shop/shop_test.h"

namespace zerrow {
namespace {

using ShopScreenTest = ShopTest;

TEST_F(ShopScreenTest, WritesAmountsAndPricesForTheDevicesLanguage) {
  const struct {
    const char *locale, *coins, *price;
  } cases[] = {
      {"es_ES", "350.000", "6.99€"}, {"en_US", "350,000", "6.99€"}, {"de_DE", "350,000", "6,99€"}};
  OpenShop();
  // The bag is claimed first so that it shows a price and a running timer in each language instead
  // of its free label.
  Press("Bag");
  AwaitRelease();
  for (const auto& [locale, coins, price] : cases) {
    SCOPED_TRACE(locale);
    game.installation().device.SetLocale(locale);
    ReenterShop();
    EXPECT_EQ(game.Text("Pack3/Coins"), coins);
    EXPECT_EQ(game.Text("Pack3/Tag/Price"), price);
    EXPECT_EQ(game.Text("Bag/Tag/Price"), "0.99€");
    // The countdowns are parsed back from their text, so a locale that changed their separators
    // would fail here.
    EXPECT_NEAR(SecondsShown("Timer"), 4 * kHour, 30);
    EXPECT_NEAR(SecondsShown("OfferClock/Time"), 24 * kHour, 30);
  }
}

TEST_F(ShopScreenTest, ThePurchaserHoldsTheTilesOnlyWhileTheShopIsOpen) {
  OpenShop();
  const Purchaser& purchaser = Purchaser::instance();
  ASSERT_TRUE(purchaser._Loyaltybtn && purchaser._Rate5btn);
  EXPECT_EQ(purchaser._Loyaltybtn->node().name, "Bag");
  EXPECT_EQ(purchaser._Rate5btn->node().name, "Pack5");
  Press("Shop/Back");
  AwaitScene("Home");
  // The purchaser outlives the shop's scene, so it has to let go of the tiles when they are
  // destroyed with it.
  EXPECT_FALSE(purchaser._Loyaltybtn || purchaser._Rate5btn);
}

TEST_F(ShopScreenTest, ANewOfferIsFlaggedAndRollsUpOnlyUntilItHasBeenSeen) {
  GoHome();
  const std::vector<bool>& bullets = marquee().shopNotifications->bulletInLoop;
  game.Wait(3);
  EXPECT_EQ(bullets, (std::vector{true, true}));
  EnterShop();
  // Read just after the scene opens, while the amount still rolls up to 225.000. On the second
  // visit it must stand there at once.
  EXPECT_LT(game.Text("Pack2/Coins"), "200.000");
  game.Wait(1.1);
  EXPECT_EQ(game.Text("Pack2/Coins"), "225.000");
  EXPECT_EQ(game.Text("Pack2/Extra/Percent"), "+50%");
  EXPECT_EQ(game.Text("Pack3/Discount/Percent"), "-30%");
  EXPECT_EQ(game.Text("Pack3/Extra/Percent") + game.Text("Pack1/Discount/Percent"), "");
  ReenterShop();
  EXPECT_EQ(game.Text("Pack2/Coins"), "225.000");

  game.Restart();
  GoHome();
  game.Wait(3);
  // The first flag, for the offer, stays down because it was seen before the restart. The second
  // belongs to the bag, which has not been claimed and so is still announced.
  EXPECT_EQ(marquee().shopNotifications->bulletInLoop, (std::vector{false, true}));
}

TEST_F(ShopScreenTest, TheOfferClockSurvivesTheBackgroundAndEndsWithOneRefresh) {
  OpenShop();
  const double left = SecondsShown("OfferClock/Time");
  GoAway(left - 10);
  // Ten seconds were left on return, and GoAway itself waits a little over one more.
  EXPECT_NEAR(SecondsShown("OfferClock/Time"), 9, 1);
  game.Wait(5);
  EXPECT_NEAR(SecondsShown("OfferClock/Time"), 4, 1);

  log.Clear();
  game.Wait(10);
  // The clock had about four seconds left, so the wait runs some six seconds past its end. That is
  // long enough for a repeated refresh to show up in the count.
  EXPECT_EQ(log.Count("Process Request: GET_REFRESH_STATUS"), 1);
  EXPECT_EQ(game.Text("OfferClock/Time") + game.Text("Pack3/Discount/Percent"), "");
  EXPECT_EQ(game.Text("Pack3/Tag/Price"), "9.99€");
}

TEST_F(ShopScreenTest, OpensWithFewProductsAndUnreadableDates) {
  GoHome();
  // Two products are enough for the first pack but not for the second, whose tile must then be
  // absent rather than empty.
  hub().settings.store.products.resize(2);
  hub().settings.store.offerPeriod = "soon";
  hub().user.lastRecurringBonusRedeemDate = "never";
  EnterShop();
  EXPECT_TRUE(game.Control("Pack1"));
  EXPECT_FALSE(game.Control("Pack2"));
  EXPECT_EQ(game.Text("OfferClock/Time"), "");
  // A redeem date that cannot be read leaves the bag free, as if it had not been claimed.
  EXPECT_EQ(game.Text("Bag/Tag/Price"), "GRATIS");

  hub().settings.store.products.clear();
  hub().settings.store.offerPeriod =
      FormatIsoDateTime(game.clock().Now() + FromSeconds(52 * kHour));
  hub().user.lastRecurringBonusRedeemDate = FormatIsoDateTime(game.clock().Now());
  hub().settings.mobile.recurringBonusInterval = "often";
  ReenterShop();
  // Hours run past 24 instead of turning into days: 52 hours less the moments spent entering the
  // shop read as 51:59.
  EXPECT_TRUE(game.Text("OfferClock/Time").starts_with("51:59:"));
  // The bag was redeemed just now, but an interval that cannot be read gives it nothing to wait
  // for. It also pays with the list of products empty.
  Press("Bag");
  AwaitRelease();
  ExpectCoins(kStartingCoins + 20'000);
}

TEST_F(ShopScreenTest, LeavesOnlyOnceItsNotificationsAreClaimed) {
  GoHome();
  game.Wait(3);
  backend().AddNotification("FreeCredits", 5000, "Regalo", "Para ti");
  // A minute gives the game time to fetch the new notification. The first back key then brings up
  // its popup instead of leaving.
  game.Wait(kMinute);
  EnterShop();
  game.Back();
  Accept(PopupType::FREE_CREDITS);
  EXPECT_EQ(Scenes::ActiveName(), "Shop");
  AwaitRelease();
  game.Back();
  game.Tap("Bag");  // too late: it would take the lock away with it
  AwaitScene("Home");
  EXPECT_FALSE(IsLocked());
  ExpectCoins(kStartingCoins + 5000);
}

class CrossSellingTest : public ShopTest {
 protected:
  bool OpensAtNextStart() {
    // The four seconds at home are the time allowed for the panel to open without a tap.
    game.Restart();
    GoHome();
    game.Wait(4);
    return game.Control("Download").has_value();
  }
};

TEST_F(CrossSellingTest, OpensByItselfOnceADayWhenEnabled) {
  EXPECT_FALSE(OpensAtNextStart());
  EXPECT_FALSE(game.Control("Pellaro"));

  backend().settings().crossSelling = true;
  EXPECT_TRUE(OpensAtNextStart());
  // The opening before it has stored today's date, so a second start on the same day stays quiet.
  EXPECT_FALSE(OpensAtNextStart());
  // Today is 15 January 2025.
  const std::pair<const char*, bool> lastShown[] = {{"2025-01-14T10:00:00Z", true},
                                                    {"2024-12-31T10:00:00Z", true},
                                                    {"2026-01-02T10:00:00Z", true},
                                                    {"2025-03-01T10:00:00Z", false},
                                                    {"some day", true}};
  // A date in another year opens the panel, even a later one such as 2 January 2026. Within the
  // same year an earlier day does, but 1 March 2025 does not. Text that is no date counts as not
  // shown yet.
  for (const auto& [date, opens] : lastShown) {
    preferences().SetString(CrossSellingScript::kLastShownKey, date);
    EXPECT_EQ(OpensAtNextStart(), opens) << date;
  }
}

TEST_F(CrossSellingTest, WaitsForTheDailyRewardAndLeadsToTheStore) {
  backend().settings().crossSelling = true;
  AwaitPopup(PopupType::DAILY);
  game.Wait(2);
  // The key is written when the panel opens, so its absence shows that the panel is still waiting
  // behind the daily reward.
  EXPECT_FALSE(preferences().HasKey(CrossSellingScript::kLastShownKey));
  Press("Claim");
  Press("Offer/Close");
  EXPECT_FALSE(game.Control("Download"));

  Press("Pellaro");
  Press("Download");
  EXPECT_EQ(game.installation().push.tags().at("hasPellaroSlots"), "True");
  EXPECT_EQ(game.installation().device.recordedUrls().at(0), "https://localhost/pellaro");
  EXPECT_TRUE(game.Control("Download"));
}

}  // namespace
}  // namespace zerrow
