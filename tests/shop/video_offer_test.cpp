/*
 * Tests the shop's offer of coins for watching a video, which stays off even when the backend
 * allows it. The other tests therefore switch it on by hand and pass the outcome of a video
 * straight to the manager, as no advertisement is played. They follow the tile through rewards,
 * cooldown and loading, with the server deciding when the cooldown ends.
 */
#include "shop/video_ads_manager.h"
#include "tests/shop/shop_test.h"

namespace zerrow {
namespace {

using enum VideoAdsManager::VIDEO_ADS_STATE;
using enum VideoAdsManager::ShowResult;

class VideoOfferTest : public ShopTest {
 protected:
  VideoOfferTest() { backend().settings().videoAds = true; }

  static VideoAdsManager& video() { return InScene<VideoAdsManager>(); }

  // What the shop would do if it did not switch the offer off.
  static void SwitchOn() {
    hub().user.allowVideoAds = true;
    video().VideoAdsInit();
  }

  void Watch(VideoAdsManager::ShowResult result, std::optional<PopupType> expected) {
    Press("Video");
    // The result may be handed over only once the press has taken the lock, since that is what
    // AwaitRelease later expects to see go.
    Await("the video to show", [] { return IsLocked(); });
    video().HandleShowResult(result);
    if (expected) Accept(*expected);
    AwaitRelease();
  }
};

TEST_F(VideoOfferTest, StaysOffWhateverTheServerAllows) {
  OpenShop();
  GoAway(kMinute);
  EXPECT_FALSE(game.Locate("Video"));
  EXPECT_EQ(video().GetCurrentVideoAdState(), NOT_AVAILABLE);
}

TEST_F(VideoOfferTest, PaysForFinishedVideosUntilItHasToCoolDown) {
  OpenShop();
  SwitchOn();
  Watch(Failed, PopupType::VIDEOAD_ERROR);
  EXPECT_TRUE(game.http().Logged("/unityads/").empty());
  Watch(Skipped, std::nullopt);
  // A skipped video is reported but earns nothing, whereas the failed one before it was not even
  // reported.
  EXPECT_EQ(game.http().Logged("/finish/1").size(), 1u);
  ExpectCoins(kStartingCoins);

  // Each finished video pays 5,000, and after the third the tile gives way to a cooldown of one
  // hour.
  for (int i = 0; i < 3; ++i) Watch(Finished, PopupType::VIDEOAD_SUCCESS);
  ExpectCoins(kStartingCoins + 15'000);
  EXPECT_FALSE(game.Control("Video"));
  GoAway(10 * kMinute);
  EXPECT_NEAR(SecondsShown("Video/Tag"), 50 * kMinute - 5, 5);

  // A clock moved forward offers the tile, and the server takes it back.
  game.MoveDeviceClock(2 * kHour);
  SwitchOn();
  Press("Video");
  game.Wait(1);
  EXPECT_FALSE(IsLocked());
  EXPECT_FALSE(game.Control("Video"));
  // The server's time is counted, so the two hours added to the device clock take nothing off the
  // fifty minutes left.
  EXPECT_NEAR(SecondsShown("Video/Tag"), 50 * kMinute - 5, 5);

  GoAway(SecondsShown("Video/Tag") - 5);
  Await(
      "the cooldown's end", [&] { return game.Control("Video").has_value(); }, 10);
  EXPECT_EQ(game.Text("Video/Tag"), "VER VIDEO");
}

TEST_F(VideoOfferTest, WaitsGreyForAVideoToLoad) {
  OpenShop();
  video().SwitchInventoryDebug();
  video().SwitchInventoryDebug();
  SwitchOn();
  game.Wait(3);
  // The offer is on but has no video after the two switches, so it waits without a control to
  // press. Two more switches bring the inventory back, and the tile has to notice by itself within
  // 1.3 seconds.
  EXPECT_EQ(video().GetCurrentVideoAdState(), IS_LOADING);
  EXPECT_FALSE(game.Control("Video"));

  video().SwitchInventoryDebug();
  video().SwitchInventoryDebug();
  game.Wait(1.3);
  EXPECT_TRUE(game.Control("Video"));
}

}  // namespace
}  // namespace zerrow
