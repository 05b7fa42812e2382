/*
 * Checks what the game does with calls pushed by the server's hub, and how it recovers when that
 * connection breaks. Real announcements come from finishing challenges in the backend; for made-up
 * ones, EditPushes rewrites the hub's replies and Push chooses the calls they carry. Announcements
 * may arrive in the middle of a spin, a minigame or a draw, and the tests check that badge and
 * panel wait for the slot to rest. The later tests drop the connection and count requests, to see
 * that retries stay few and a lost announcement is made up for by a fetch.
 */
#include <gmock/gmock.h>

#include "core/signalr_manager.h"
#include "tests/missions/rewards_test.h"
#include "tests/support/refusing_hub.h"

namespace zerrow {
namespace {

class PushChannelTest : public RewardsTest {
 protected:
  static constexpr char kPlay[] = "PlayPanel/Play";

  static bool SpinIsOver() { return hub()._signalRManager->_tiradaTerminada; }

  void StartSpin(const std::string& outcome) {
    // The outcome has to be fixed before the press that asks for it. The wait then makes sure that
    // a later look at SpinIsOver does not see the rest before this spin.
    backend().ForceNextSpin(outcome);
    Press(kPlay);
    Await("the spin to start", [] { return !SpinIsOver(); });
  }

  // Has the hub deliver these calls, by way of a challenge's own announcement.
  void Push(const std::string& calls) {
    *_calls = calls;
    // Uses up one more challenge with each push, from 0 upwards. EditPushes must have been called
    // before, or the chosen calls never reach a reply.
    backend().FinishChallenge(_nextChallenge++);
    game.Wait(0.5);
  }

  void EditPushes() {
    // The interceptor shares the string with the fixture, so it needs setting up once and picks up
    // whatever the latest Push has stored.
    http().SetInterceptor([calls = _calls](const HttpRequest&) {
      return Interference::Edit([calls](HttpResponse& reply) {
        // Looking for the opening brace as well skips replies with an empty list of calls. The
        // five characters before that brace are replaced, so {"M":[{a}]} with the call b becomes
        // {"M":[b],"X":[{a}]}: the real calls move to a key of their own and the JSON stays whole.
        const size_t at = reply.body.find(R"("M":[{)");
        if (at != std::string::npos) reply.body.replace(at, 5, R"("M":[)" + *calls + R"(],"X":[)");
      });
    });
  }

  // Takes raw JSON, so a test can pass a number, a quoted text, null or nothing at all as the
  // arguments.
  static std::string Completed(const std::string& arguments) {
    return R"({"H":"ChallengesHub","M":"OnChallengeCompleted","A":[)" + arguments + "]}";
  }

 private:
  std::shared_ptr<std::string> _calls = std::make_shared<std::string>();
  int _nextChallenge = 0;
};

TEST_F(PushChannelTest, ANewPlayerEarnsEveryRewardOfTheDayByTouch) {
  Press("Claim");
  AwaitFreedom();
  ExpectBankAgrees();
  EnterSlot();

  const int spins = missions().FindChallenge(0)->status.total;
  for (int spin = 0; spin < spins; ++spin) {
    StartSpin("nothing");
    Await("the spin to end", [&] {
      // The badge must keep its old mark for as long as the reels turn, even in the last spin,
      // whose announcement may already be there.
      if (!SpinIsOver()) EXPECT_EQ(Badge(), "!");
      return SpinIsOver();
    });
    // The announcement must be in the log by the end of the spin that completes the challenge, and
    // not after an earlier one.
    EXPECT_EQ(log.Contains("OnChallengeCompleted has been called"), spin == spins - 1);
  }
  game.Step();
  EXPECT_EQ(Badge(), "1");

  FinishAllChallenges();
  OpenPanel();
  for (int index = 0; index < kChallenges; ++index) {
    // The chest must stay out of reach until the last of the rows has been collected.
    EXPECT_FALSE(game.Control(kChest));
    Press(Row(index, "Redeem"));
  }
  Press(kChest);
  Press(kExit);
  AwaitFreedom();
  EXPECT_TRUE(missions().mission().hasBeenCollected);
  EXPECT_EQ(Badge(), "");
  ExpectBankAgrees();
  EXPECT_TRUE(game.Control(kPlay));
}

TEST_F(PushChannelTest, OnlyTheLastIntegerReachesTheBadgeAndOnlyOnceTheSlotIsAtRest) {
  EditPushes();
  SettleAtHome();
  const std::string url = http().Logged("/negotiate").at(0).request.url;
  EXPECT_THAT(url, testing::StartsWith("https://" + hub().config.pushHost + "/signalr/"));
  EXPECT_THAT(url, testing::HasSubstr("name=" + hub().user.code + "&source=zerrow"));

  Push(Completed("2") + "," + Completed(R"("3")"));
  // No argument, a word, a fraction, a number beyond 32 bits and null are all called but must not
  // change the number. The quoted 3 sent before them is accepted as an integer and remains the
  // last valid one.
  Push(Completed("") + "," + Completed(R"("many")") + "," + Completed("1.5") + "," +
       Completed("99999999999") + "," + Completed("null"));
  // Two calls from the first push and five from the second. At home the badge keeps its mark, and
  // the 3 appears in the slot.
  EXPECT_EQ(log.Count("OnChallengeCompleted has been called"), 7);
  EXPECT_EQ(Badge(), "!");
  EnterSlot();
  EXPECT_EQ(Badge(), "3");
}

TEST_F(PushChannelTest, TheEndOfAMissionWaitsForTheSpin) {
  EditPushes();
  SettleAtHome();
  EnterSlot();
  StartSpin("nothing");
  http().ClearLog();
  Push(R"({"H":"ChallengesHub","M":"OnMissionFinished","A":[]})");
  ASSERT_TRUE(log.Contains("OnMissionFinished has been called"));
  Await("the fetch", [&] { return Requests(kFetch) > 0; });
  // Looked at as soon as the fetch is seen, so a fetch sent in mid-spin would be caught here.
  EXPECT_TRUE(SpinIsOver());
  AwaitPopup(MISSION);
}

TEST_F(PushChannelTest, TheEndOfAMissionWaitsForAMinigameToo) {
  SettleAtHome();
  EnterSlot();
  backend().FinishChallenge(0);
  StartSpin("donutMinigame");
  SkipToMidnight();
  Await("the push", [&] { return log.Contains("OnMissionFinished has been called"); });
  Press("Stop");
  AwaitScene("Main");
  // Coming back from the minigame is not yet the end of the play: its win must be collected before
  // the mission's popup may come.
  EXPECT_TRUE(popups().IsIdle());

  Await("the mission's popup", [&] {
    if (game.Control("Collect")) game.Tap("Collect");
    return popups().shownType() == MISSION;
  });
}

TEST_F(PushChannelTest, ARewardCollectedWhileADrawWaitsOutlastsThePlay) {
  backend().SetBonos(100);
  preferences().SetInt(GameStatus::kCameraIsUpKey, 1);
  SettleAtHome();
  EnterSlot();
  StartSpin("fixedWild");
  Await("the draw", SpinIsOver);

  backend().FinishChallenge(0);
  SkipToMidnight();
  Press(Row(0, "Redeem"));
  // Both the collected mission and the one after it may need closing, so the exit is tapped
  // whenever it is offered until the play button is back.
  Await("the next mission", [&] {
    if (game.Control(kExit)) game.Tap(kExit);
    return game.Control(kPlay).has_value();
  });
  Press(kPlay);
  game.Wait(20);
  EXPECT_EQ(Requests("/playtop"), 1u);
  // The play began before the reward was collected, and its result must not overwrite the coins
  // gained in between.
  ExpectBankAgrees();
}

TEST_F(PushChannelTest, AServerRestartInMidSpinRefreshesTheBadgeWithoutAPopup) {
  SettleAtHome();
  EnterSlot();
  StartSpin("nothing");
  game.Wait(0.2);
  backend().DropHubConnections();
  backend().FinishChallenge(1);  // announced to nobody

  // The announcement was missed, so the badge can only learn of it from a fetch after the
  // reconnection.
  Await("the badge", [&] { return Badge() == "1"; });
  EXPECT_FALSE(game.WaitUntil([] { return !popups().IsIdle(); }, 10));
  EXPECT_FALSE(IsLocked());
  ExpectBankAgrees();

  // Shows that the new connection delivers pushes itself and that the count does not rest on the
  // fetch alone.
  backend().FinishChallenge(2);
  Await("the new connection's push", [&] { return Badge() == "2"; });
  OpenPanel();
}

// A hub that takes every handshake and then turns down each poll: its token, or the session.
TEST_F(PushChannelTest, AHubThatRefusesEveryPollIsSparedAndRefreshesOnceAConnectionHolds) {
  SettleAtHome();
  for (const Interference& refusal :
       {Interference::Reply(400), Interference::Reply(200, R"({"E":"refused"})")}) {
    http().ClearLog();
    http().SetInterceptor(RefusingPolls(refusal));
    backend().DropHubConnections();
    game.Wait(10);
    // At most 20 hub requests in the first 10 seconds and 40 after 120, so the retries have to
    // thin out. The handshakes that succeed in between must not cause further fetches.
    EXPECT_LE(Requests("/signalr/"), 20u);
    EXPECT_EQ(Requests(kFetch), 1u);
    game.Wait(110);
    EXPECT_LE(Requests("/signalr/"), 40u);
    EXPECT_EQ(Requests(kFetch), 1u);

    http().SetInterceptor({});
    // With the interceptor gone a connection holds at last, and one more fetch makes up for what
    // was missed. The longer limit leaves room for the pause before the next try.
    Await(
        "the refresh", [&] { return Requests(kFetch) == 2; }, 40);
    EXPECT_TRUE(popups().IsIdle());
  }

  // A connection that has held clears the long pauses, so after a plain drop the game is back
  // within a second.
  http().ClearLog();
  backend().DropHubConnections();
  game.Wait(1);
  EXPECT_EQ(Requests("/negotiate"), 1u);
  EXPECT_EQ(Requests(kFetch), 1u);
}

TEST_F(PushChannelTest, AHubThatFailsSlowlyIsSparedAndRefreshesTheMissionsOnlyTwice) {
  SettleAtHome();
  http().ClearLog();
  http().SetInterceptor(FailingSlowly(7));
  backend().DropHubConnections();
  game.Wait(120);
  EXPECT_LE(Requests("/signalr/"), 14u);
  EXPECT_EQ(Requests(kFetch), 2u) << "at the first reconnection, and at the first that lasted";
  EXPECT_TRUE(popups().IsIdle());
}

TEST_F(PushChannelTest, AReconnectionDuringTheStartUpFetchesNothing) {
  http().InterceptOnce("/getinitstatus", Interference::Delay(8));
  Await("the hub", [&] { return Requests("/poll") > 0; });
  backend().DropHubConnections();
  SettleAtHome();
  // The second negotiation shows that the hub did reconnect, while the one fetch is the start-up's
  // own.
  EXPECT_EQ(Requests("/negotiate"), 2u);
  EXPECT_EQ(Requests(kFetch), 1u);
}

TEST_F(PushChannelTest, AFailedRefreshDoesNotSwallowTheMissionButton) {
  SettleAtHome();
  http().InterceptOnce(kFetch, Interference::Fail(HttpState::Error));
  backend().DropHubConnections();
  // The failed refresh shows its own popup. Once that is accepted, the mission button must open
  // the panel as usual.
  Press("MISSION_NOT_AVAILABLE/Board/Accept");
  AwaitFreedom();
  OpenPanel();
}

}  // namespace
}  // namespace zerrow
