/*
 * Follows the way from the splash screen to the home screen and on into play, with requests that
 * fail or come late, then checks the home screen's tips, back key and canvases. Requests are
 * intercepted before the step that would send them, and the tests then wait for a scene or a popup
 * rather than for a fixed time.
 */
#include <set>

#include "core/brelix.h"
#include "shell/home_script.h"
#include "shell/panoramic_manager.h"
#include "shell/tips_manager.h"
#include "tests/shell/shell_test.h"

namespace zerrow {
namespace {

using HomeTest = ShellTest;

TEST_F(HomeTest, TheSplashWaitsForTheBackendAndItsRetryRecovers) {
  // Every request fails, so there is no user yet and attribution cannot be initialised: its
  // customer id is the user's code.
  game.http().SetInterceptor(
      [](const HttpRequest&) { return Interference::Fail(HttpState::Error); });
  game.Step();
  AwaitPopup(CONNECTION_ERROR);
  EXPECT_EQ(Scenes::ActiveName(), "Splash");
  EXPECT_FALSE(game.installation().attribution.setup().isInitialized);

  game.http().SetInterceptor({});
  Press("Board/Accept");
  AwaitScene("Home");
  EXPECT_EQ(game.installation().attribution.setup().customerUserId, hub().user.code);
}

TEST_F(HomeTest, TheLoadingBarFollowsTheRequestsAndPlayWaitsForThem) {
  backend().ClearNotifications();
  game.http().InterceptOnce("getinitstatus", Interference::Delay(8));
  AwaitScene("Home");
  game.Wait(0.5);
  // The delayed reply holds the bar at half, and with it the Play button.
  EXPECT_EQ(InScene<HomeScript>()._loadingImage->fillAmount, 0.5f);
  EXPECT_FALSE(marquee().marqueeIsShowing);
  EXPECT_FALSE(game.Control("Play"));

  // This is the only press. It has to be remembered while the requests run and lead to Main once
  // they are done.
  Press("Play");
  game.Wait(1);
  EXPECT_EQ(Scenes::ActiveName(), "Home");
  EXPECT_FALSE(game.Control("Play"));
  AwaitScene("Main");
  EXPECT_EQ(*Brelix::previousScene, "Splash");
}

TEST_F(HomeTest, ALaterVisitIsReadyAtOnceEvenFromBehindTheCurtain) {
  GoHome();
  marquee().SetButtonsInteractables(false);
  hub().StartRoutine(marquee().FadeToBlack());
  game.Wait(0.6);
  const auto load = Scenes::LoadAsync("Home");
  Await("the second visit", [&] { return load->isDone; });
  // A single step after loading is all that the screen gets to become ready.
  game.Step();
  EXPECT_TRUE(game.Control("Play"));
  // The buttons were locked before the visit, so the visit itself must have unlocked them.
  EXPECT_TRUE(marquee().btnsInteractables);
  EXPECT_EQ(InScene<HomeScript>()._loadingBarContainer->localPosition.y, -200);
  game.Wait(1);
  EXPECT_NE(game.Text("Tip"), "");
}

TEST_F(HomeTest, TheBackKeyAsksAboutLeavingButNeverDismissesAFailure) {
  GoHome();
  const auto afterBack = [this] {
    // The popups drop requests while one is sliding, so each key press waits for the last slide to
    // end.
    Settle();
    game.Back();
    Settle();
    return popups().shownType();
  };
  EXPECT_EQ(afterBack(), EXIT);
  EXPECT_EQ(afterBack(), std::nullopt);
  EXPECT_EQ(afterBack(), EXIT);
  // Takes the place of the EXIT popup that the last press left open.
  Show(CONNECTION_ERROR);
  EXPECT_EQ(afterBack(), CONNECTION_ERROR);
}

TEST_F(HomeTest, ATipNeverFollowsItself) {
  GoHome();
  InScene<TipsManager>()._tipRefreshWaitTime = 0;
  const Label& label = *InScene<TipsManager>().node().Get<Label>();
  std::set<std::string> seen;
  for (int i = 0; i < 150; ++i) {
    const std::string last = label.text();
    // Waiting for the fade out and then for full opacity spans one change of tip, so the text is
    // compared once per change.
    Await("the fade out", [&] { return label.color.a < 0.5f; });
    Await("the fade in", [&] { return label.color.a == 1; });
    ASSERT_NE(label.text(), last);
    seen.insert(label.text());
  }
  // Without this, two tips taking turns would pass.
  EXPECT_GT(seen.size(), 20u);
}

TEST_F(HomeTest, AnOrdinaryScreenDropsTheRescaler) {
  GoHome();
  EXPECT_TRUE(PanoramicManager::IsInstanceNull());
}

class TallScreenTest : public ShellTest {
 protected:
  TallScreenTest() : ShellTest({.size = {1080, 2280}}) {}
};

TEST_F(TallScreenTest, EveryCanvasFitsTheWidthHoweverLateItComes) {
  GoHome();
  odometer();
  // Guards the loop below, which would pass with no canvas at all.
  ASSERT_GE(Canvas::All().size(), 4u);
  for (const Canvas* canvas : Canvas::All()) {
    // At 1080 pixels across, 1 means fitting the width; fitting the height would give 2280 / 1920,
    // about 1.19.
    EXPECT_EQ(canvas->pixelsPerUnit(), 1) << canvas->node().path();
  }
}

}  // namespace
}  // namespace zerrow
