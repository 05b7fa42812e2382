/*
 * Sends requests straight to the development backend and checks what a client would read back,
 * from rewards and purchases to missions and the long-polling hub. Helpers on the fixture reduce
 * replies to JSON or a bare status, and many tests compare balances around a repeated request to
 * show that it pays once. Time passes by adding to now, which starts at 10:00 on 15 January 2025.
 * Hub calls carry the token that Connect stores, so Connect comes first.
 */
#include <gmock/gmock.h>

#include "tests/devserver/backend_fixture.h"
#include "tests/support/temp_folder.h"

namespace devserver {
namespace {

class ServicesTest : public BackendTest {
 protected:
  Json Notifications() { return Status()["notifications"]; }
  // The DELETE is accepted again for a notification already claimed, so tests call this twice to
  // show that the second one pays nothing.
  void Claim(const Json& notification) {
    const std::string id = notification["idNotification"];
    Accepted(Send("DELETE", "notifications/" + code + "/" + id));
  }

  // The receipt carries JSON as text at two levels: the product is dumped into the payload, and
  // the payload into the receipt. Returns the coins paid, 0 for a cancelled or repeated order.
  Json Validate(const char* order, const char* status, bool delayed) {
    const Json payload = {{"json", Json({{"productId", "coins2_zerrow"}}).dump()}};
    const Json receipt = {
        {"TransactionID", order}, {"Payload", payload.dump()}, {"Delayed", delayed}};
    return Post("purchases/" + code + "/validate",
                {{"receipt", receipt}, {"status", status}})["Coins"];
  }

  Json Mission() { return Get("v2/game/zerrow/" + code); }
  // A negative challenge collects the mission's own prize. The bare status is returned so that a
  // refusal, 403, can be expected like a success.
  int Collect(const Json& mission, int challenge = -1) {
    const std::string id = mission["missionId"];
    const std::string path = challenge < 0
                                 ? "mission/zerrow/" + code
                                 : "challenge/zerrow/" + code + "/" + std::to_string(challenge);
    return Send("GET", "v2/game/collect/" + path + "/" + id).status;
  }

  // Calls the handler without headers, so no key is sent; the connection token in the form is what
  // identifies the caller.
  Reply Hub(const std::string& action, const std::string& form = {}) {
    return backend->Handle({"POST",
                            "/signalr/" + action + "?transport=longPolling&name=" + code +
                                "&connectionData=%5B%7B%22name%22%3A%22challengeshub%22%7D%5D",
                            {},
                            form + "&connectionToken=" + token});
  }
  void Connect() {
    token = Accepted(Hub("negotiate"))["ConnectionToken"];
    // A bare plus in a form body is decoded as a space, so the first character is sent as its
    // escape. This relies on the token starting with a plus.
    token.replace(0, 1, "%2B");
  }
  // The cursor acknowledges earlier calls: 0 gets them from the start, 1 only those after the
  // first.
  Json Calls(int cursor) {
    return Accepted(Hub("poll", "messageId=" + std::to_string(cursor)))["M"];
  }

  std::string token;
};

TEST_F(ServicesTest, EveryPathButPingNeedsTheKeyAndEveryReplyIsDated) {
  // The explicit std::string gives both entries one type, which a braced list in a range-for
  // needs.
  for (const std::string& path : {std::string("/api/settings"), "/api/v2/game/zerrow/" + code}) {
    const Reply reply = backend->Handle({.url = path, .headers = {{"DeviceInfo", "wrong"}}});
    EXPECT_EQ(reply.status, 401);
    EXPECT_EQ(HeaderValue(reply.headers, "date"), "Wed, 15 Jan 2025 10:00:00 GMT");
  }
  EXPECT_EQ(backend->Handle({.url = "/api/ping"}).status, 200);
  EXPECT_EQ(Send("GET", "no/%zz/such/%").status, 404);
}

TEST_F(ServicesTest, ADeviceKeepsItsPlayerAndARefreshIsNotAVisit) {
  backend->SetCoins(7);
  EXPECT_EQ(Status()["user"]["visits"], 1);
  EXPECT_EQ(Get("settings/another-device/getStatus")["user"]["credits"], 100'000);
  const Json user = Get("settings/push-id/getStatus")["user"];
  EXPECT_EQ(user["credits"], 7);
  EXPECT_EQ(user["visits"], 2);
}

TEST_F(ServicesTest, TheDailyRewardPaysItsTileOnceAndItsStreakEndsWithAMissedDay) {
  for (const int streak : {0, 1, 2, 3, 4, 5, 0}) {
    // The closing 0 skips one more day, so two pass after the last claim and the streak breaks.
    // The opening 0 is told apart by its balance, still 100,000.
    if (streak == 0 && backend->Coins() > 100'000) now += kDay;
    const Json daily = Notifications().at(0);
    const std::int64_t before = backend->Coins();
    Claim(daily);
    Claim(daily);
    EXPECT_EQ(daily["properties"]["visitStreak"], streak);
    EXPECT_EQ(backend->Coins() - before, daily["properties"]["daysReward"][std::min(streak, 4)]);
    EXPECT_TRUE(Notifications().empty());
    now += kDay;
  }
}

TEST_F(ServicesTest, TheBagRefillsByTheServersClock) {
  // The refused try, one tick short of four hours, must not restart the wait: a tick later the bag
  // is granted. Two grants of 20,000 make 140,000.
  for (const auto& [wait, granted] :
       {std::pair{Time{0}, true}, {4 * kHour - 1, false}, {1, true}}) {
    now += wait;
    EXPECT_EQ(Get("settings/" + code + "/redeemRecurringBonus")["redeemed"], granted);
  }
  EXPECT_EQ(backend->Coins(), 140'000);
  EXPECT_EQ(Status()["user"]["lastRecurringBonusRedeemDate"], "2025-01-15T14:00:00Z");
}

TEST_F(ServicesTest, OnlyFinishedVideosPayAndOnlyThreeInARow) {
  backend->ClearNotifications();
  backend->settings().videoAds = true;
  // State 1 pays nothing, and the last of the four finished videos goes unpaid until an hour has
  // passed.
  for (const char* state : {"1", "2", "2", "2", "2"}) Get("unityads/" + code + "/finish/" + state);
  EXPECT_EQ(Notifications().size(), 3u);
  now += kHour;
  Get("unityads/" + code + "/finish/2");
  EXPECT_EQ(Notifications().size(), 4u);
}

TEST_F(ServicesTest, APurchasePaysWhatItsTileShowsOnce) {
  EXPECT_EQ(Validate("order-1", "CANCELLED", false), 0);
  EXPECT_EQ(Status()["store"]["products"][2]["finalCoins"], 225'000);
  // The cancelled try has not used up the order, so it still pays here, but the delayed repeat
  // gets 0.
  EXPECT_EQ(Validate("order-1", "AUTHORIZED", false), 225'000);
  EXPECT_EQ(Validate("order-1", "AUTHORIZED", true), 0);
  EXPECT_EQ(backend->Coins(), 325'000);

  now += kDay;
  EXPECT_EQ(Status()["store"]["offerId"], "");
  EXPECT_EQ(Validate("order-2", "AUTHORIZED", false), 150'000);
}

TEST_F(ServicesTest, ARestoredPurchaseIsPaidByItsNotification) {
  backend->ClearNotifications();
  Validate("order-1", "AUTHORIZED", true);
  EXPECT_EQ(backend->Coins(), 100'000);
  EXPECT_EQ(Notifications().at(0)["type"], "DelayedPurchase");
  Claim(Notifications().at(0));
  EXPECT_EQ(backend->Coins(), 325'000);
}

TEST_F(ServicesTest, AGiftWaitsForEachPlayerOnceARunAndPaysOnce) {
  const zerrow::TempFolder folder;
  const auto giftsOf = [this](const std::string& device) {
    const Json status = Get("settings/" + device + "/getStatus");
    Json gifts = Json::array();
    for (const Json& entry : status["notifications"]) {
      if (entry["type"] == "FreeCredits") gifts.push_back(entry);
    }
    return gifts;
  };
  // Both runs use one folder, so the second finds what the first stored there. The gift is set
  // again after each restart.
  const auto startWithGift = [&] {
    Restart(folder.path());
    backend->settings().gift = 5000;
  };

  startWithGift();
  const Json gift = giftsOf("push-id");
  ASSERT_EQ(gift.size(), 1u);
  EXPECT_EQ(gift[0]["prize"], 5000);
  EXPECT_EQ(gift[0]["properties"]["title"], "¡REGALO DE LA CENTRAL!");
  EXPECT_THAT(gift[0]["properties"]["message"].get<std::string>(), testing::HasSubstr("agente"));
  EXPECT_EQ(giftsOf("push-id"), gift);
  Claim(gift[0]);
  Claim(gift[0]);
  EXPECT_EQ(backend->Coins(), 105'000);
  EXPECT_TRUE(giftsOf("push-id").empty());
  EXPECT_EQ(giftsOf("another-device").size(), 1u);

  // A new run gives again, but does not pile a gift on one that still waits.
  startWithGift();
  EXPECT_EQ(giftsOf("push-id").size(), 1u);
  EXPECT_EQ(giftsOf("another-device").size(), 1u);
}

TEST_F(ServicesTest, TheCrossSellingOfferLeadsToAPageOfTheBackendsOwn) {
  const auto offer = [this] { return Get("settings")["mobile"]["crossSellingSettings"]; };
  EXPECT_EQ(offer()["enabled"], false);
  backend->settings().crossSelling = true;
  EXPECT_EQ(offer(), Json({{"enabled", true}, {"storeUrl", "https://localhost/pellaro"}}));

  const Reply page = backend->Handle({.url = "/pellaro"});
  EXPECT_EQ(page.status, 200);
  EXPECT_EQ(HeaderValue(page.headers, "Content-Type"), "text/html; charset=utf-8");
  EXPECT_THAT(page.body, testing::HasSubstr("<h1>Pellaro</h1>"));
}

TEST_F(ServicesTest, PlayFromTheMissionBetUpFinishesAChallengeAndTheHubSaysSo) {
  Connect();
  // The spin at 500 is below the mission's bet and does not count. The next 24 leave the challenge
  // open, and the 25th finishes it.
  SpinFor("nothing", Game::Bottom, 500);
  for (int spin = 0; spin < 24; ++spin) SpinFor("nothing");
  EXPECT_EQ(Collect(Mission(), 0), 403);
  EXPECT_TRUE(Hub("poll", "messageId=0").quiet);

  SpinFor("nothing");
  const Json call = {{"H", "ChallengesHub"}, {"M", "OnChallengeCompleted"}, {"A", {1}}};
  EXPECT_EQ(Calls(0), Json::array({call}));
  EXPECT_EQ(Calls(0).size(), 1u) << "what follows a cursor is sent again";
  EXPECT_TRUE(Calls(1).empty());

  const std::int64_t before = backend->Coins();
  // Collecting again is accepted but adds no second prize. The mission's own prize stays refused
  // while other challenges are open.
  EXPECT_EQ(Collect(Mission(), 0), 200);
  EXPECT_EQ(Collect(Mission(), 0), 200);
  EXPECT_EQ(Collect(Mission()), 403);
  EXPECT_EQ(backend->Coins() - before, Mission()["challenges"][0]["prize"]);
}

TEST_F(ServicesTest, APastMissionStaysUntilItHasBeenEmptiedAndSeenSo) {
  const Json first = Mission();
  for (int i = 0; i < 5; ++i) backend->FinishChallenge(i);
  Connect();
  now += 14 * kHour;
  EXPECT_EQ(Calls(0).at(0)["M"], "OnMissionFinished");
  EXPECT_TRUE(Calls(1).empty());

  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Mission()["missionId"], first["missionId"]);
    EXPECT_EQ(Collect(first, i), 200);
  }
  EXPECT_EQ(Collect(first), 200);
  // This read still shows the emptied mission and thereby lets it go; the next one brings its
  // successor, which ends a day later. Adding or dropping a Mission call here changes the result.
  EXPECT_EQ(Mission()["hasBeenCollected"], true);
  EXPECT_EQ(Mission()["endDate"], "2025-01-17T00:00:00Z");
  EXPECT_EQ(Collect(first, 0), 403);
}

TEST_F(ServicesTest, TheHubRefusesATokenItDoesNotKnow) {
  Connect();
  EXPECT_EQ(Hub("abort").status, 200);
  // The token was good until abort dropped it.
  EXPECT_EQ(Hub("reconnect", "messageId=0").status, 400);
}

}  // namespace
}  // namespace devserver
