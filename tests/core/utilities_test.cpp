/*
 * Checks text formatting, logging, scene history, purchase and analytics tracking, and figure
 * sprites against a running game. The three suites are aliases of one fixture, CoreTest, which
 * supplies the game, its captured log and the recorded tracking events. Tests change the
 * installation or the game state first, then call the static helpers or managers and compare what
 * was returned or recorded.
 */
#include "core/brelix.h"
#include "platform/services/dates.h"
#include "shell/apps_flyer_manager.h"
#include "shell/firebase_manager.h"
#include "slot/image_manager.h"
#include "tests/core/core_test.h"

namespace zerrow {
namespace {

using testing::ElementsAre;

using Utilities = CoreTest;

TEST_F(Utilities, NumbersFollowTheLanguage) {
  const struct {
    // The separators follow the language and not the region: es_MX expects 1.234.567 with points,
    // as es_ES does.
    const char* locale;
    std::int64_t value;
    // The decimal form rounds while the whole form cuts off: 1250 gives 1.3K and 1K, and 999,999
    // gives 1000K and 999K. Below 1000, negative numbers included, neither form abbreviates. Five
    // thousand million stays in M, and needs the 64-bit value.
    const char *full, *withDecimal, *whole;
  } cases[] = {
      {"en_US", 950, "950", "950", "950"},
      {"en_US", -123456, "-123,456", "-123456", "-123456"},
      {"en_US", 1000, "1,000", "1K", "1K"},
      {"en_US", 1250, "1,250", "1.3K", "1K"},
      {"ca_ES", 1500, "1.500", "1,5K", "1K"},
      {"es_ES", 999'999, "999.999", "1000K", "999K"},
      {"es_MX", 1'234'567, "1.234.567", "1,2M", "1M"},
      {"es_ES", 5'000'000'000, "5.000.000.000", "5000M", "5000M"},
  };
  for (const auto& [locale, value, full, withDecimal, whole] : cases) {
    // The locale has to be set before the calls, as the formatters take no locale argument.
    game.installation().device.SetLocale(locale);
    EXPECT_EQ(Brelix::IntToFormatString(value), full);
    EXPECT_EQ(Brelix::IntToMinString(value, true), withDecimal);
    EXPECT_EQ(Brelix::IntToMinString(value, false), whole);
  }
  EXPECT_EQ(Brelix::DisplayLeadingZero(9) + ":" + Brelix::DisplayLeadingZero(10), "09:10");
}

TEST_F(Utilities, LogLinesCarryTheirColourAndTime) {
  Brelix::Log("hola", Brelix::Green);
  // The second call passes the number 5 as its colour, and the count of 1 below requires that it
  // adds no second hola.
  Brelix::Log("hola", static_cast<Brelix::BrelixColor>(5));
  EXPECT_EQ(log.Count("hola"), 1);
  EXPECT_TRUE(log.Contains("<b><color=green>[" + FormatLocalTime(game.clock().Now()) +
                           "]</color></b> hola"));
}

TEST_F(Utilities, GoingBackAlternatesBetweenTwoScenes) {
  GoHome();
  Brelix::LoadSceneAsync("Main");
  AwaitScene("Main");
  // Home then Main: the second step back returns to the scene just left, so the history swaps two
  // scenes and does not unwind further.
  for (const char* scene : {"Home", "Main"}) {
    Brelix::LoadPreviousSceneAsync();
    AwaitScene(scene);
  }
}

using Tracking = CoreTest;

TEST_F(Tracking, AnalyticsEventsAreDroppedUnlessTheServiceWasFoundAvailable) {
  // Availability is switched off before GoHome, so the start finds the service missing. The event
  // before it is dropped as not initialised, the one after it as not available.
  game.installation().analytics.SetAvailable(false);
  FirebaseManager::LogEvent("early");
  GoHome();
  FirebaseManager::LogEvent("late");
  EXPECT_TRUE(analytics().empty());
  EXPECT_TRUE(log.Contains("early not sent: analytics is not initialised"));
  EXPECT_TRUE(log.Contains("late not sent: analytics is not available"));
}

TEST_F(Tracking, AFirstPurchaseStandsOut) {
  // The fourth argument picks the event name: 0 gives af_first_purchase and 1 gives af_purchase.
  AppsFlyerManager::instance().AF_Purchase("order", "coins1", 1.99, 0, "EUR");
  EXPECT_THAT(attribution(), ElementsAre(TrackedEvent{"af_first_purchase",
                                                      {{"af_revenue", "1.99"},
                                                       {"af_content_id", "coins1"},
                                                       {"af_currency", "EUR"},
                                                       {"af_quantity", "1"},
                                                       {"af_order_id", "order"}}}));
  AppsFlyerManager::instance().AF_Purchase("order", "coins1", 1.99, 1, "EUR");
  EXPECT_EQ(attribution().back().name, "af_purchase");
}

using FigureCatalogue = CoreTest;

TEST_F(FigureCatalogue, EveryFigureHasBothItsSprites) {
  const ImageManager& images = *hub().imageManager;
  EXPECT_THAT(images.dictFigureAssets.Ids(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12));
  // The top games have their own set of ids: 9 and 13 exist here but not in the main table, while
  // 4, 7 and 10 are missing.
  EXPECT_THAT(images.dictTopLeftFigureAssets.Ids(), ElementsAre(1, 2, 3, 5, 6, 8, 9, 11, 12, 13));
  EXPECT_EQ(images.dictTopRightFigureAssets.Ids(), images.dictTopLeftFigureAssets.Ids());
  for (const FigureTable* table :
       {&images.dictFigureAssets, &images.dictTopLeftFigureAssets, &images.dictTopRightFigureAssets,
        &images.dictUpOrBonusFigures}) {
    for (const auto& [id, figure] : *table) {
      EXPECT_TRUE(images.NormalSprite(*table, id) && images.ShiningSprite(*table, id))
          << figure.spriteName;
    }
    // Id 0 must stay without a sprite in each of the four tables.
    EXPECT_FALSE(images.NormalSprite(*table, 0));
  }
}

TEST_F(FigureCatalogue, ShineFormsComeFromTheGameOnScreen) {
  const ImageManager& images = *hub().imageManager;
  EXPECT_EQ(images.GetShineSprite("pera").name(), "pera-blink");
  EXPECT_FALSE(images.GetShineSprite("lupa"));
  // The same name resolves differently by camera: agente-casos has a shine form once both flags
  // are false, and still none when just cameraIsDown is.
  state().cameraIsDown = false;
  EXPECT_FALSE(images.GetShineSprite("agente-casos"));
  state().cameraIsTopLeft = false;
  EXPECT_EQ(images.GetShineSprite("agente-casos").name(), "agente-casos");
}

}  // namespace
}  // namespace zerrow
