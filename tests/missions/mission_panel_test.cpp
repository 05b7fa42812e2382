/*
 * Plays through the mission panel in the running game and checks what the player reads, presses
 * and is paid. The fixture settles at the home screen before each test, and the tests then either
 * let the backend finish real challenges or serve one made-up mission through Show. Collect and
 * Leave wait for the panel's own state to settle, so that the next step starts from a quiet
 * screen. Bank checks against the backend appear where the backend itself booked the coins;
 * made-up missions are checked on their own numbers.
 */
#include "missions/mission_manager.h"
#include "platform/runtime/frame.h"
#include "tests/missions/rewards_test.h"

namespace zerrow {
namespace {

class MissionPanelTest : public RewardsTest {
 protected:
  MissionPanelTest() { SettleAtHome(); }

  static MissionManager& panel() { return *MissionManager::GetInstance(); }
  static float BarWidth() { return PopupNode("MissionProgress/Bar").size.x; }

  void Show(const Mission& mission) {
    ServeOnce(mission);
    OpenPanel();
  }

  // Waits for IsRedeeming to fall and runs one more frame, so the checks that follow see the panel
  // after its collection, whether that was paid or refused.
  void Collect(const std::string& control) {
    Press(control);
    Await("the collection to end", [] { return !panel().IsRedeeming; });
    game.Step();
  }

  void Leave() {
    Press(kExit);
    AwaitFreedom();
  }

  // Drags from the icon of challenge 2, so the mission shown needs a challenge with that id.
  // Negative pixels bring later rows into reach, and positive ones go back towards the first row.
  // The way is split into two moves, so the finger passes a point between start and end.
  void DragList(float pixels) {
    const Vec2 from = *game.Locate(Row(2, "Icon"));
    game.Down(from);
    game.Move(from + Vec2{0, pixels / 2});
    game.Move(from + Vec2{0, pixels});
    game.Up();
    game.Wait(2);
  }
};

TEST_F(MissionPanelTest, OneCollectionRunsAtATimeAndNobodyLeavesMeanwhile) {
  backend().FinishChallenge(1);
  backend().FinishChallenge(3);
  OpenPanel();
  EXPECT_EQ(game.Text("MinBet"), "1.000");
  EXPECT_EQ(Badge(), "2");
  EXPECT_FALSE(game.Control(Row(0, "Redeem")));

  const std::string reward = game.Text(Row(3, "Reward"));
  Press(Row(3, "Redeem"));
  // These three inputs arrive while the first collection is still running. The single request
  // counted below, and the panel still being there to read, show that none of them took effect.
  game.Tap(Row(1, "Redeem"));
  game.Tap(kExit);
  game.Back();
  Await("the collection to end", [] { return !panel().IsRedeeming; });
  EXPECT_EQ(Requests("/collect/"), 1u);
  EXPECT_TRUE(missions().FindChallenge(3)->status.hasBeenCollected);
  EXPECT_EQ(game.Text(Row(3, "Badge/Caption")), "COBRADO");
  EXPECT_EQ(game.Text(Row(3, "Reward")), reward);
  EXPECT_EQ(Badge(), "1");
  // Challenge 1 is still uncollected and others are unfinished, so the chest is not offered yet.
  EXPECT_FALSE(game.Control(kChest));
  ExpectBankAgrees();
}

TEST_F(MissionPanelTest, ARefusedCollectionPaysNothingAndCanBeTriedAgain) {
  FinishAllChallenges();
  OpenPanel();
  const auto refuseThenCollect = [&](const std::string& control) {
    const auto before = state().bank;
    // Each refusal is set for one request, so after a 500 and an aborted request the third try
    // reaches the backend and must pay.
    for (const auto& refusal : {Interference::Reply(500), Interference::Fail(HttpState::Aborted)}) {
      http().InterceptOnce("/collect/", refusal);
      Collect(control);
      EXPECT_EQ(state().bank, before);
      // While row 0 is still owed, the chest must stay still. When the chest itself is refused, it
      // must go on inviting the player to try again.
      EXPECT_EQ(panel()._missionButtonBright->AnimateButton, control == kChest);
    }
    Collect(control);
    EXPECT_GT(state().bank, before);
  };
  // Collects rows 1 to 4 first, so row 0 is the last one and its collection is what opens the
  // chest for the second round.
  for (int index = 1; index < kChallenges; ++index) Collect(Row(index, "Redeem"));
  refuseThenCollect(Row(0, "Redeem"));
  refuseThenCollect(kChest);
  EXPECT_FALSE(panel()._missionButtonBright->AnimateButton);
  ExpectBankAgrees();
}

TEST_F(MissionPanelTest, ACollectionWhoseReplyIsLostEndsInAReloadWithTheCoins) {
  backend().FinishChallenge(0);
  OpenPanel();
  // The backend books this collection although the client gets no reply. After the reload the row
  // is therefore no longer offered, and the bank shows 105'000: the 100'000 at the start and 5'000
  // for challenge 0.
  http().InterceptOnce("/collect/", Interference::Fail(HttpState::TimedOut, true));
  Press(Row(0, "Redeem"));
  AwaitPopup(CONNECTION_ERROR);
  Press("Accept");
  AwaitScene("Splash");
  AwaitScene("Home");
  OpenPanel();
  EXPECT_FALSE(game.Control(Row(0, "Redeem")));
  EXPECT_EQ(state().bank, 105'000);
  ExpectBankAgrees();
}

TEST_F(MissionPanelTest, OddChallengesAreShownAsTheyAre) {
  Mission mission = FinishedMission(3);
  // Just the two {0} marks are filled, with the total of 6000 and without a thousands separator.
  // The other marks must come through as plain text instead of breaking the formatting.
  mission.challenges[0].info = {.description = "{0} de {0} {1} {} {0:n} %s {",
                                .icon = "unheard-of"};
  mission.challenges[0].status = {.current = 1500, .total = 6000};
  // A total of zero must give an empty bar and not a division by zero.
  mission.challenges[1].status = {.current = 3, .total = 0};
  // Rows are named by challenge id and not by position, so this third challenge is found as Row(9)
  // further down.
  mission.challenges[2].id = 9;
  Show(mission);

  EXPECT_EQ(game.Text(Row(0, "Description")), "6000 de 6000 {1} {} {0:n} %s {");
  EXPECT_EQ(game.Text(Row(0, "Progress/Count")), "1.500/6.000");
  EXPECT_EQ(PopupNode(Row(0, "Progress/Fill")).Get<Image>()->fillAmount, 0.25f);
  EXPECT_EQ(PopupNode(Row(0, "Icon")).Get<Image>()->sprite.name(), "spins");
  EXPECT_EQ(PopupNode(Row(1, "Progress/Fill")).Get<Image>()->fillAmount, 0);

  // The reply is a success without a mission in its body, and the bank must stay at 100'000.
  http().InterceptOnce("/collect/", Interference::Reply(kHttpOk));
  Collect(Row(9, "Redeem"));
  EXPECT_EQ(state().bank, 100'000);
}

TEST_F(MissionPanelTest, TheBarOpensAtTheLastCollectedBullet) {
  struct Case {
    int challenges;
    int collected;
    float width;
  };
  // The first bullet lies at 68 and each next one 200 further, so two collected give 68 + 200 =
  // 268. With all four collected the bar is at its full 736, not at the fourth bullet's 668. A
  // mission without challenges keeps the bar at 0.
  for (const Case& test : {Case{4, 0, 0}, {4, 1, 68}, {4, 2, 268}, {4, 4, 736}, {0, 0, 0}}) {
    Mission mission = FinishedMission(test.challenges);
    // From the end, since bullets count collections and not places.
    for (int i = 1; i <= test.collected; ++i) {
      mission.challenges[test.challenges - i].status.hasBeenCollected = true;
    }
    Show(mission);
    EXPECT_EQ(BarWidth(), test.width) << test.collected << " of " << test.challenges;
    for (int i = 0; i < test.challenges; ++i) {
      EXPECT_EQ(PopupNode("Bullets").child(i).localPosition.x, -300 + 200 * i);
    }
    // The panel has to be closed and the controls free again before the next round can press the
    // mission button.
    Leave();
  }
}

TEST_F(MissionPanelTest, TheLastBulletFillsTheBarAndCompletesTheMission) {
  Show(FinishedMission(1));
  http().InterceptOnce("/collect/", Interference::Reply(kHttpOk));
  Press(Row(0, "Redeem"));
  Await("the bullet to pop", [] { return PopupNode("Bullet").localScale.x > 1; });
  // When the bullet pops, the bar still stands at the first bullet and the mission is not complete
  // yet.
  EXPECT_EQ(BarWidth(), 68);
  EXPECT_FALSE(missions().mission().isCompleted);

  const double popped = Time::Now();
  AwaitOffer(kChest);
  // The bar rests for 0.6 seconds and then grows by 200 units a second: (736 - 68) / 200 = 3.34,
  // so the chest is offered about 3.94 seconds after the pop.
  EXPECT_NEAR(Time::Now() - popped, 0.6 + (736 - 68) / 200.0, 0.1);
  EXPECT_EQ(BarWidth(), 736);
  // The only challenge is already collected, so the 1 stands for the chest.
  EXPECT_EQ(Badge(), "1");
}

TEST_F(MissionPanelTest, OnlyALongListScrollsAndNeverPastItsEnds) {
  Show(FinishedMission(4));
  const Vec2 firstRow = *game.Locate(Row(0, "Icon"));
  DragList(-400);
  // Four rows fit the panel, so the drag must not move them at all.
  EXPECT_EQ(game.Locate(Row(0, "Icon")), firstRow);
  Leave();

  Show(FinishedMission(7));
  EXPECT_EQ(game.Locate(Row(0, "Icon")), firstRow);
  EXPECT_FALSE(game.Control(Row(6, "Redeem")));
  DragList(-900);
  EXPECT_TRUE(game.Control(Row(6, "Redeem")));
  DragList(900);
  // Dragging back by the full 900 must stop exactly where the first row began, without a gap above
  // it.
  EXPECT_EQ(game.Locate(Row(0, "Icon")), firstRow);
  EXPECT_EQ(Requests("/collect/"), 0u);
}

TEST_F(MissionPanelTest, TheClockCountsDownThroughTheBackgroundAndExpires) {
  using namespace std::chrono_literals;
  Mission mission = FinishedMission(1);
  // Dates travel in whole seconds. The panel opens with 26:05:04 and a fraction left.
  const DateTime start = std::chrono::ceil<std::chrono::seconds>(game.clock().Now());
  game.clock().Advance(ToSeconds(start - game.clock().Now()));
  mission.endDate = start + 26h + 5min + 5s;
  Show(mission);
  EXPECT_EQ(game.Text("TimeLeft"), "26:05:03");

  const auto afterAway = [&](TimeSpan away) {
    game.SetFocus(false);
    // The clock jumps while the game has no focus, and one second more passes after it returns.
    // From 26:05:03, ten minutes and one second lead to 25:55:02; from there, 25:55:01 and one
    // second lead to 00:00:00. The closing text takes one further second.
    game.clock().Advance(ToSeconds(away));
    game.SetFocus(true);
    game.Wait(1);
    return game.Text("TimeLeft");
  };
  EXPECT_EQ(afterAway(10min), "25:55:02");
  EXPECT_EQ(afterAway(25h + 55min + 1s), "00:00:00");
  game.Wait(1);
  EXPECT_EQ(game.Text("TimeLeft"), "TERMINADA");
}

}  // namespace
}  // namespace zerrow
