/*
 * Checks the pass that offers the player's notifications one after another, claims them and pays
 * them out. Tests put entries into the backend or straight into the client's list, let a pass run,
 * and compare the popup titles, the requests and the bank. ClaimAll plays the player for a whole
 * pass, while RefreshStatus brings in the server's list at a chosen moment. Several tests disturb
 * the pass on purpose, with a reordered list, a late status, a lost reply or a change of scene,
 * and expect each reward to be paid once.
 */
#include <gmock/gmock.h>

#include "missions/daily_popup_manager.h"
#include "tests/missions/rewards_test.h"

namespace zerrow {
namespace {

using testing::ElementsAre;

class NotificationsTest : public RewardsTest {
 protected:
  // This is the live list and not a copy, so tests can turn it round or replace it under a running
  // pass.
  static std::vector<Notification>& list() { return hub().settings.notifications; }
  static void StartPass() { hub().StartRoutine(notifications().RedeemNotifications()); }

  // Claims every popup of the pass, and gives their titles.
  std::vector<std::string> ClaimAll() {
    std::vector<std::string> titles;
    // The pass may not have started yet, and without this wait the loop would be skipped and the
    // result empty.
    Await("a pass", [] { return notifications().PassIsRunning(); });
    while (notifications().PassIsRunning()) {
      Await("the next claim", [&] {
        return game.Control("Claim") || game.Control("Accept") || !notifications().PassIsRunning();
      });
      // The wait above also ends when the pass does, and then there is no popup left to read or
      // claim.
      if (popups().IsIdle()) break;
      EXPECT_TRUE(IsLocked());
      titles.push_back(game.Text("Board/Ribbon/Title"));
      game.Tap(popups().shownType() == DAILY ? "Claim" : "Accept");
    }
    return titles;
  }

  void RefreshStatus() {
    // The handle turns false when the routine has ended, which is how the wait knows that the new
    // status has been taken in.
    const RoutineHandle refresh = hub().StartRoutine(hub().GameStatusForceRefreshWaitToServer());
    Await("the refresh", [&] { return !refresh; });
  }
};

TEST_F(NotificationsTest, DailiesComeFirstAndUnknownTypesAreDroppedUnclaimed) {
  backend().AddNotification("FreeCredits", 100, "Regalo", "Para ti");
  backend().AddNotification("Survey", 7);
  backend().AddNotification("DelayedPurchase", 200);
  backend().AddNotification("Daily", 5000);
  backend().AddNotification("VideoAds", 300);
  AwaitScene("Home");

  // The added daily comes fourth in the backend's order but is shown with the other daily before
  // the rest, which keep their order. Entries without a title of their own get one for their type.
  EXPECT_THAT(ClaimAll(), ElementsAre("PREMIO DIARIO", "PREMIO DIARIO", "Regalo",
                                      "Compra restaurada", "Recompensa de vídeo"));
  EXPECT_TRUE(list().empty());
  EXPECT_FALSE(IsLocked());
  // Five claims for six entries besides the usual daily would be five too few by one; the survey
  // is the one dropped without a request. The bank gains 5'000 + 5'000 + 100 + 200 + 300 = 10'600.
  EXPECT_EQ(Requests("/notifications/"), 5u);
  EXPECT_EQ(state().bank, 110'600);
  ExpectBankAgrees();
}

TEST_F(NotificationsTest, AClaimTakesTheEntryItShowedWhenARefreshMovesTheList) {
  backend().AddNotification("FreeCredits", 100, "Primero");
  backend().AddNotification("FreeCredits", 200, "Segundo");
  AwaitScene("Home");

  // Before each claim's request, the list is turned round; before its removal, the server's list
  // has come, in which the claimed entry no longer is.
  for (const auto* claim : {"Claim", "Accept", "Accept"}) {
    AwaitOffer(claim);
    // An entry remembered by its place in the list would now be mistaken for another one, so claim
    // and removal have to go by the entry itself.
    std::ranges::reverse(list());
    game.Tap(claim);
    game.Wait(0.5);
    RefreshStatus();
  }
  AwaitFreedom();
  EXPECT_EQ(state().bank, 105'300);
  ExpectBankAgrees();
}

TEST_F(NotificationsTest, AStatusOlderThanTheClaimsDoesNotOfferThemAgain) {
  backend().AddNotification("FreeCredits", 100, "Regalo");
  AwaitPopup(DAILY);
  // The status is asked for before the claims and held back until after them, so it can still list
  // what has been claimed meanwhile.
  http().InterceptOnce("/getStatus", Interference::Delay(9));
  const RoutineHandle refresh = hub().StartRoutine(hub().GameStatusForceRefreshWaitToServer());
  EXPECT_THAT(ClaimAll(), ElementsAre("PREMIO DIARIO", "Regalo"));

  // If the refresh had ended before the claims did, the rest of the test would prove nothing.
  ASSERT_TRUE(refresh);
  Await("the refresh", [&] { return !refresh; });
  EXPECT_TRUE(list().empty());
  ExpectBankAgrees();
}

TEST_F(NotificationsTest, TheDailyTilesFollowTheStreakAndTheClaimPaysTodayOnce) {
  struct Case {
    int streak;
    std::vector<int> table;
    int today;
    int paid;
  };
  const std::vector<int> kTable = {100, 200, 300, 400, 500};
  // Today is the streak plus one, kept within 1 to 5: a streak of 2 is day 3 and pays 300, 7 is
  // day 5, and -3 is day 1. Where the table has no entry for the day, as for day 4 of a table of
  // two, the notification's own 42 is paid.
  const Case kCases[] = {{0, kTable, 1, 100},  {2, kTable, 3, 300},    {7, kTable, 5, 500},
                         {-3, kTable, 1, 100}, {3, {100, 200}, 4, 42}, {0, {}, 1, 42}};
  SettleAtHome();
  for (const Case& test : kCases) {
    SCOPED_TRACE(testing::Message() << "streak " << test.streak << " of " << test.table.size());
    // Written straight into the client's list, so the test compares the bank with its earlier
    // value and not with the backend.
    list() = {{"d", "Daily", {.visitStreak = test.streak, .daysReward = test.table}, 42}};
    const auto before = state().bank;
    http().ClearLog();
    StartPass();
    AwaitPopup(DAILY);

    const auto& daily = *PopupNode("DAILY").Get<DailyPopupManager>();
    for (int day = 1; day <= DailyPopupManager::kDays; ++day) {
      // Each set of sprites holds one per day from index 0, so day 3 takes the sprite at index 2
      // of its set.
      const auto& captions = day < test.today    ? daily._pastDaysImgs
                             : day == test.today ? daily._todayDaysImgs
                                                 : daily._tomorrowDaysImgs;
      EXPECT_EQ(PopupNode("Day_" + std::to_string(day)).Get<DailyItem>()->text->sprite,
                captions[day - 1]);
    }
    Press("Claim");
    // A second tap on the same button must neither send another request nor pay again.
    game.Tap("Claim");
    AwaitFreedom();
    EXPECT_EQ(state().bank - before, test.paid);
    EXPECT_EQ(Requests("/notifications/"), 1u);
  }
}

TEST_F(NotificationsTest, ADailyClaimWithNoReplyIsOfferedAgain) {
  AwaitPopup(DAILY);
  http().InterceptOnce("/notifications/", Interference::Fail(HttpState::Aborted));
  Press("Claim");
  // After the aborted request the popup offers its claim again, while the one that times out leads
  // to the connection error and a reload.
  http().InterceptOnce("/notifications/", Interference::Fail(HttpState::TimedOut));
  Press("Claim");
  AwaitPopup(CONNECTION_ERROR);
  EXPECT_EQ(state().bank, 100'000);

  Press("Accept");
  AwaitScene("Splash");
  AwaitScene("Home");
  // Back at home the unpaid daily is not pushed on the player; it is offered again on entering the
  // slot.
  EXPECT_TRUE(popups().IsIdle());
  EXPECT_FALSE(notifications().PassIsRunning());
  EnterSlot();
  Press("Claim");
  AwaitFreedom();
  EXPECT_EQ(state().bank, 105'000);
  ExpectBankAgrees();
}

TEST_F(NotificationsTest, ARefusedClaimPaysNothingAndComesBackWithTheNextStatus) {
  backend().AddNotification("FreeCredits", 100, "Regalo");
  // A refusal does not stop the pass: after the daily's 500 the next entry is offered, and after
  // its 403 the controls come free.
  for (const auto& [claim, status] : {std::pair{"Claim", 500}, {"Accept", 403}}) {
    AwaitOffer(claim);
    http().InterceptOnce("/notifications/", Interference::Reply(status));
    game.Tap(claim);
  }
  AwaitFreedom();
  EXPECT_EQ(state().bank, 100'000);
  ExpectBankAgrees();

  // The backend still holds both entries, so a fresh status puts them back in the list and a new
  // pass can pay them: 5'000 + 100.
  RefreshStatus();
  StartPass();
  EXPECT_THAT(ClaimAll(), ElementsAre("PREMIO DIARIO", "Regalo"));
  EXPECT_EQ(state().bank, 105'100);
  ExpectBankAgrees();
}

TEST_F(NotificationsTest, APassCutShortByASceneChangeIsTakenUpByTheNext) {
  backend().AddNotification("FreeCredits", 100, "Regalo");
  AwaitPopup(DAILY);
  // The scene changes while the daily is still unclaimed, so the next pass has to start with it
  // again.
  Scenes::LoadAsync("Main");
  AwaitScene("Main");

  EXPECT_THAT(ClaimAll(), ElementsAre("PREMIO DIARIO", "Regalo"));
  EXPECT_FALSE(IsLocked());
  ExpectBankAgrees();
}

TEST_F(NotificationsTest, TheVideoCheckRedeemsOnlyWhenItsRewardHasCome) {
  SettleAtHome();
  backend().AddNotification("FreeCredits", 100, "Regalo");
  RefreshStatus();
  hub().StartRoutine(notifications().CheckVideoAdNotification());
  AwaitPopup(VIDEOAD_WAIT);
  Press("Accept");
  AwaitFreedom();
  // Without a video reward in the list, the check shows the waiting popup and leaves the other
  // entry unclaimed.
  EXPECT_EQ(list().size(), 1u);

  backend().AddNotification("VideoAds", 300);
  RefreshStatus();
  hub().StartRoutine(notifications().CheckVideoAdNotification());
  // Once the video reward has come, the check runs a full pass, so the gift that was left before
  // is claimed too.
  EXPECT_THAT(ClaimAll(), ElementsAre("Regalo", "Recompensa de vídeo"));
}

}  // namespace
}  // namespace zerrow
