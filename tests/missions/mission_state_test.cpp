/*
 * Checks how the game takes a mission from new to past and on to the next one, and how it copes
 * with replies that fail or make no sense. Most tests settle at home, change the backend, the
 * clock or the next fetch, and then follow the panel as it closes and opens again. A past mission
 * must first be collected, then dismissed, before today's mission is shown. The checks on the lock
 * and the bank make sure that no path leaves the controls blocked or loses coins.
 */
#include "platform/services/dates.h"
#include "tests/missions/rewards_test.h"

namespace zerrow {
namespace {

class MissionStateTest : public RewardsTest {
 protected:
  std::string PanelTitle() const { return game.Text("Board/Ribbon/Title"); }

  // Up to the panel of a past mission with one challenge left to collect.
  void EndMissionWithAReward() {
    SettleAtHome();
    // The challenge has to be finished before the clock moves, while its mission is still running.
    backend().FinishChallenge(0);
    SkipToMidnight();
    AwaitPopup(MISSION);
  }

  void AwaitReopening() {
    // Needs a panel that is already up. The reference turns null once that panel's node is
    // destroyed; without this wait, the old panel would pass for the reopened one.
    const Ref<Node> old = PopupNode("MISSION");
    Await("the panel to close", [&] { return !old; });
    AwaitPopup(MISSION);
  }
};

TEST_F(MissionStateTest, AMissionIsFlaggedOnceAsNewAndThenByItsRewards) {
  SettleAtHome();
  EXPECT_EQ(Badge(), "!");

  FinishAllChallenges();
  game.Restart();
  SettleAtHome();
  EXPECT_FALSE(missions().isNewMission);
  // Five finished challenges and the mission's own reward make 6. The exclamation mark is gone
  // because the mission is no longer new after the restart.
  EXPECT_EQ(Badge(), "6");
  EXPECT_TRUE(popups().IsIdle());
}

TEST_F(MissionStateTest, TheServersClockDecidesWhetherAMissionIsPast) {
  SettleAtHome();
  const Mission mission = FinishedMission(1);
  // The game's clock stays an hour before the end; just the Date header differs. One second before
  // the end the mission still runs, and at the very second of the end it is past.
  for (const int secondsLeft : {1, 0}) {
    const std::string date = FormatHttpDate(mission.endDate - std::chrono::seconds(secondsLeft));
    missions().GetChallenges(
        {.status = kHttpOk, .headers = {{"Date", date}}, .body = json::Write(mission)}, true);
    EXPECT_EQ(missions().isPastMission, secondsLeft == 0);
  }
}

TEST_F(MissionStateTest, AReplyThatIsNoMissionLeavesTheMissionAlone) {
  SettleAtHome();
  const std::string before = json::Write(missions().mission());
  // The 500 carries a perfectly good mission, so the status has to be checked as well as the body.
  // The two replies with 200 are a JSON object that is no mission and a text that is no JSON.
  const std::pair<int, std::string> kReplies[] = {{404, R"({"title":"Not Found","status":404})"},
                                                  {500, json::Write(FinishedMission(1))},
                                                  {200, R"({"message":"An error has occurred."})"},
                                                  {200, "<html>"}};
  for (const auto& [status, body] : kReplies) {
    SCOPED_TRACE(body);
    http().InterceptOnce(kFetch, Interference::Reply(status, body));
    Press("TopBar/Missions");
    AwaitPopup(OUT_OF_MISSIONS);
    game.Wait(1);
    EXPECT_EQ(json::Write(missions().mission()), before);
    EXPECT_EQ(Badge(), "");
    EXPECT_TRUE(IsLocked());
    Press("Accept");
    AwaitFreedom();
  }
}

TEST_F(MissionStateTest, WithoutMissionsTheDailyRewardStillComes) {
  http().InterceptOnce(kFetch, Interference::Reply(404, "{}"));
  AwaitPopup(DAILY);
  EXPECT_FALSE(hub().HasMissions());
}

TEST_F(MissionStateTest, AMissionEndsInThreeReplies) {
  EndMissionWithAReward();
  // Clears the start-up's own fetches out of the count, so the two at the end belong to the two
  // reopenings.
  http().ClearLog();
  EXPECT_EQ(PanelTitle(), "MISIONES PASADAS");
  EXPECT_EQ(game.Text("TimeLeft"), "TERMINADA");
  // While a reward is still uncollected, the past panel offers no way out, and the back key must
  // not start a closing animation either.
  EXPECT_FALSE(game.Control(kExit));
  game.Back();
  EXPECT_FALSE(popups()._isAnimating);

  Press(Row(0, "Redeem"));
  AwaitReopening();
  EXPECT_EQ(PanelTitle(), "MISIONES PASADAS");
  EXPECT_TRUE(missions().canDeleteMission);
  game.Back();
  EXPECT_FALSE(popups()._isAnimating);

  // Once everything is collected the close button appears, and pressing it brings up today's
  // mission instead of leaving the panel.
  Press(kExit);
  AwaitReopening();
  EXPECT_EQ(PanelTitle(), "MISIONES DE HOY");
  EXPECT_EQ(game.Text(Row(0, "Progress/Count")), "0/25");
  game.Wait(0.1);
  game.Back();
  AwaitFreedom();
  EXPECT_EQ(Requests(kFetch), 2u);
  EXPECT_EQ(state().bank, 105'000);
  ExpectBankAgrees();
}

TEST_F(MissionStateTest, APastMissionAtStartUpGoesBeforeTheDailyReward) {
  SettleAtHome();
  backend().FinishChallenge(0);
  SkipToMidnight();
  game.Restart();

  Press(Row(0, "Redeem"));
  AwaitReopening();
  Press(kExit);
  AwaitReopening();
  EXPECT_EQ(PanelTitle(), "MISIONES DE HOY");
  Press(kExit);
  Press("Claim");
  AwaitFreedom();
  ExpectBankAgrees();
}

TEST_F(MissionStateTest, APastMissionWaitsForTheNotificationPass) {
  backend().AddNotification("FreeCredits", 100);
  AwaitPopup(DAILY);
  backend().FinishChallenge(0);
  SkipToMidnight();
  Await("the mission to be past", [] { return missions().isPastMission; });
  // Gives a panel that failed to wait three seconds to push itself in before the pass goes on.
  game.Wait(3);

  Press("Claim");
  Press("Accept");
  AwaitPopup(MISSION);
  EXPECT_TRUE(IsLocked());
  ExpectBankAgrees();
}

TEST_F(MissionStateTest, AMissionThatEndsDuringACollectionLosesNoCoins) {
  SettleAtHome();
  backend().FinishChallenge(0);
  backend().FinishChallenge(1);
  OpenPanel();
  Press(Row(0, "Redeem"));
  game.Wait(0.3);
  // A copy of the client's own mission that differs in its end date alone. It is handed over 0.3
  // seconds after the press, so that the mission ends while the collection is under way.
  Mission ended = missions().mission();
  ended.endDate = game.clock().Now();
  missions().GetChallenges({.status = kHttpOk, .body = json::Write(ended)}, false);
  AwaitReopening();
  ExpectBankAgrees();
}

TEST_F(MissionStateTest, APanelWhoseFetchGetsNoReplyIsNotADeadEnd) {
  EndMissionWithAReward();
  const auto failFetchOf = [&](const std::string& control) {
    // Set before the press, because the press leads to the fetch that has to fail. The same round
    // is run for a collection and for the dismissal of the past mission.
    http().InterceptOnce(kFetch, Interference::Fail(HttpState::TimedOut));
    Press(control);
    AwaitPopup(MISSION_NOT_AVAILABLE);
    Press("Accept");
    AwaitFreedom();
    OpenPanel();
  };
  failFetchOf(Row(0, "Redeem"));
  failFetchOf(kExit);
  EXPECT_EQ(PanelTitle(), "MISIONES DE HOY");
  ExpectBankAgrees();
}

TEST_F(MissionStateTest, APanelThatAnotherPopupKeepsOutLeavesNoLockBehind) {
  SettleAtHome();
  Press("TopBar/Missions");
  // The other popup is asked for right after the mission button, before the panel can show. The
  // lock taken for the panel must still be released, or AwaitFreedom would never end.
  popups().ShowPopup(NO_BONUS);
  game.Wait(2);
  Press("Accept");
  AwaitFreedom();
}

}  // namespace
}  // namespace zerrow
