/*
 * Plays the holds and nudges of the bottom game through button presses, against forced and edited
 * backend replies. The fixtures put an offer on screen and return once its first button is on
 * offer; the tests then act on it and compare the body of the last play request, the choice kept
 * in the state and the reels as drawn. PlaysSent counts the spin and the nudge request alike, so a
 * finished nudge round reads as 2.
 */
#include <gmock/gmock.h>

#include "tests/slot/slot_test.h"

namespace zerrow {
namespace {

using slot::Hud;
using slot::Result;
using testing::ElementsAre;

class HoldsTest : public SlotTest {
 protected:
  // Fixes the suggestion to reels 0 and 1, so that the tests know which reels start out held.
  void OfferHolds() {
    Spin("holds", [](Reply& reply) {
      reply["gameStatus"]["retentions"]["sugestedRetentions"] = {1, 1, 0};
    });
    AwaitOffer("Hold1");
  }
};

TEST_F(HoldsTest, ThirdHoldReplacesTheOthersAndOnlyFreeReelsSpin) {
  Open();
  OfferHolds();
  EXPECT_THAT(state().selectedRetentions, ElementsAre(1, 1, 0));
  EXPECT_TRUE(reels().GetBottomReelImg(6)->sprite.name().ends_with("-blink"));
  Press("Hold3");
  EXPECT_THAT(state().selectedRetentions, ElementsAre(0, 0, 1));
  EXPECT_TRUE(IsSounding("slot/hold"));
  EXPECT_FALSE(Hud().reten1Img->enabled());

  // Playing on with held reels costs nothing, so the bank read here must still stand after Play.
  const int64_t bank = state().bank;
  Press("Play");
  EXPECT_EQ(LastPlayBody()["selectedRetentions"], (Reply{0, 0, 1}));
  EXPECT_EQ(state().bank, bank);
  EXPECT_FALSE(reels()._bottomReelLine[1]->activeSelf());
  EXPECT_TRUE(reels()._bottomReelLine[2]->activeSelf());
  // The second time counts on from the first, so the reels are at rest about 3.1 seconds after
  // Play.
  EXPECT_NEAR(SecondsUntil([] { return reels()._bottomReelLine[0]->activeSelf(); }), 2, 0.06);
  EXPECT_NEAR(SecondsUntil([] { return !reels().reelsAreMoving; }), 1.1, 0.08);
  EXPECT_EQ(ShownGrid(), Result().grid);
}

TEST_F(HoldsTest, HoldsThatEndInAMeterPrizeAreReleased) {
  Open();
  OfferHolds();
  EditNextPlay([](Reply& reply) {
    // Replaces the whole gameStatus: the reply brings a meter prize and no word of holds, and the
    // old selection must be cleared all the same.
    reply["gameStatus"] = {
        {"multipleProgressives", {{"won", {{"key", state().bet}, {"value", {1, 0}}}}}}};
  });
  Press("Play");
  AwaitIdle();
  EXPECT_THAT(state().selectedRetentions, ElementsAre(0, 0, 0));
}

TEST_F(HoldsTest, AnOddSuggestionIsReadAsThreeHolds) {
  Open();
  Spin("holds",
       [](Reply& reply) { reply["gameStatus"]["retentions"]["sugestedRetentions"] = {7}; });
  AwaitOffer("Hold1");
  Press("Play");
  // The 7 counts as a hold and the two missing entries as none.
  EXPECT_EQ(LastPlayBody()["selectedRetentions"], (Reply{1, 0, 0}));
  PlayOut();
}

TEST_F(HoldsTest, ResumeAfterQuitting) {
  Open();
  Spin("holds");
  AwaitOffer("Hold1");
  const std::vector<int> grid = ShownGrid();
  QuitAndComeBack();
  AwaitOffer("Hold1");
  EXPECT_EQ(ShownGrid(), grid);
  Press("Play");
  PlayOut();
  ExpectBalanceOfServer();
}

class NudgesTest : public SlotTest {
 protected:
  // The server checks the choice against its own offer, so a test that changes the offer also
  // answers the choice itself.
  void OfferNudges(const Reply& changes) {
    Spin("nudges", [=](Reply& reply) { reply["gameStatus"]["advances"].update(changes); });
    // Has to be in place before the first nudge, because using up the last one sends the request
    // by itself.
    game.http().InterceptOnce("playadvances", Interference::Reply(200, kNothingWon));
    AwaitOffer("Nudge1");
  }

  // The empty gameStatus opens no further feature. The credits are made up, so tests that end on
  // this reply do not compare balances with the backend.
  static constexpr char kNothingWon[] = R"({"credits":90000,"gameStatus":{}})";
};

TEST_F(NudgesTest, LastNudgeSendsThemAll) {
  Open();
  OfferNudges({{"totalAdvances", 2}});
  Press("Nudge1");
  // Comes straight after the first nudge and counts for nothing: the body below has 2 nudges on
  // reel 0 and none on reel 1.
  game.Tap("Nudge2");
  game.Wait(0.5);
  EXPECT_EQ(PlaysSent(), 1);
  Press("Nudge1");
  AwaitIdle();
  EXPECT_EQ(LastPlayBody()["selectedAdvances"], (Reply{2, 0, 0}));
  EXPECT_EQ(LastPlayBody()["usedAdvances"], 2);
  // One nudge moves a reel by -170, so two give -340.
  EXPECT_FLOAT_EQ(reels()._bottomReelLine[0]->localPosition.y, -340);
  EXPECT_EQ(state().usedAdvances, 0);
}

TEST_F(NudgesTest, EndingEarlySendsOnceAndTakesNoMoreNudges) {
  Open();
  OfferNudges({{"totalAdvances", 2}});
  Press("Nudge3");
  Press("EndNudges");
  // Goes past the buttons, to show that a nudge after the end is refused by the code behind them
  // too.
  main().ReelClickAvance(0);
  AwaitIdle();
  game.Wait(3);
  EXPECT_EQ(PlaysSent(), 2);
  EXPECT_THAT(state().selectedAdvances, ElementsAre(0, 0, 1));
  EXPECT_FLOAT_EQ(reels()._bottomReelLine[2]->localPosition.y, -170) << "shaken in mid-move";
}

TEST_F(NudgesTest, AreAllOnOfferAgainAfterLeavingTheScene) {
  Open();
  OfferNudges({{"totalAdvances", 2}});
  Press("Nudge1");
  VisitShop();
  AwaitOffer("Nudge2");
  Press("Nudge2");
  game.Wait(1);
  Press("EndNudges");
  EXPECT_EQ(LastPlayBody()["selectedAdvances"], (Reply{0, 1, 0}));
  EXPECT_EQ(LastPlayBody()["usedAdvances"], 1);
}

TEST_F(NudgesTest, AutoNudgeWaitsTwoSecondsAndEndsOnTheServersGrid) {
  Open();
  Press("AutoNudge");
  EXPECT_TRUE(IsSounding("slot/auto_nudge_on"));
  const Reply sequence{0, 0, 1};
  Spin("nudges",
       [&](Reply& reply) { reply["gameStatus"]["advances"]["reelsAutomaticSequence"] = sequence; });
  AwaitOffer("Nudge1");
  EXPECT_NEAR(SecondsUntil([] { return reels().reelsAreMoving; }), 2, 0.05);
  Await("the result", [] { return state().oldStatus == ADVANCES; });
  EXPECT_EQ(LastPlayBody()["selectedAdvances"], sequence);
  EXPECT_EQ(ShownGrid(), Result().grid);
  PlayOut();
  // ShownGrid makes up for nudged reels, so one more spin checks that the shift left behind does
  // not upset the next grid.
  Spin("nothing");
  AwaitIdle();
  EXPECT_EQ(ShownGrid(), Result().grid);
}

TEST_F(NudgesTest, ARewardWaitsForAutomaticNudgesAndIsCountedOnce) {
  Open();
  Press("AutoNudge");
  backend().AddNotification("FreeCredits", 7000);
  game.Wait(61);
  Spin("nudges");
  Await("the reward", [this] {
    // An open gamble would hold up the end of the play, and the reward with it.
    if (Hud().canPlayUpDouble) game.Tap("Collect");
    return game.Control("Accept").has_value();
  });
  EXPECT_EQ(state().status, NORMAL);
  Press("Accept");
  AwaitIdle();
  // Counting the reward twice would leave the bank 7000 above the backend's.
  ExpectBalanceOfServer();
}

TEST_F(HoldsTest, AFlowThatEndsDuringThePlayGivesBackPlayButNoWayOut) {
  Open();
  Spin("holds");
  AwaitOffer("Hold1");
  // Stands for a flow that locks the buttons and frees them again in mid-play.
  marquee().SetButtonsInteractables(false);
  marquee().SetButtonsInteractables(true);
  EXPECT_FALSE(game.Control("TopBar/Shop"));
  Press("Play");
  PlayOut();
  EXPECT_TRUE(game.Control("TopBar/Shop"));
}

TEST_F(NudgesTest, ToggleCancelsTheCoolDownAndRestartsWithoutIt) {
  Open();
  Press("AutoNudge");
  OfferNudges({{"reelsAutomaticSequence", {0, 1, 0}}});
  game.Tap("AutoNudge");
  game.Wait(0.2);
  EXPECT_FALSE(Hud().autoAdvancesIsToggled);
  EXPECT_FALSE(reels().reelsAreMoving);
  // The first tap fell within the 2 seconds of cool-down and stopped the start; this one moves the
  // reels at once.
  game.Tap("AutoNudge");
  EXPECT_TRUE(reels().reelsAreMoving);
  AwaitIdle();
  EXPECT_EQ(LastPlayBody()["selectedAdvances"], (Reply{0, 1, 0}));

  game.Wait(2);
  EXPECT_EQ(PlaysSent(), 2);
  EXPECT_TRUE(Hud().autoAdvancesToggle->thisButton()->interactable) << "the old cool-down ran on";
}

TEST_F(NudgesTest, OddAutomaticOffersStillEnd) {
  preferences().SetInt("autoAdvancesIsToggled", 1);
  Open();
  OfferNudges({{"totalAdvances", 0}, {"reelsAutomaticSequence", Reply::array()}});
  AwaitIdle();
  EXPECT_FALSE(IsSounding("hud/nudges_loop"));

  // The server still waits for its own offer, which a restart brings back.
  game.Restart();
  // Set before the scene is entered, so that the resumed offer is the edited one. Of its four
  // entries -4 becomes 0, 3 stays, the fourth is ignored and INT32_MAX comes down to 6, which
  // makes up the 9 on offer.
  game.http().InterceptOnce(
      "getinitstatus", Interference::Edit([](HttpResponse& response) {
        Reply reply = Reply::parse(response.body);
        reply["gameStatus"]["advances"].update(
            {{"totalAdvances", 9}, {"reelsAutomaticSequence", {INT32_MAX, -4, 3, 1}}});
        response.body = reply.dump();
      }));
  game.http().InterceptOnce("playadvances", Interference::Reply(200, kNothingWon));
  Enter("Main");
  AwaitIdle();
  EXPECT_EQ(LastPlayBody()["selectedAdvances"], (Reply{6, 0, 3}));
}

TEST_F(NudgesTest, OpenAfreshAfterAFailedRequest) {
  Open();
  Spin("nudges");
  AwaitOffer("Nudge1");
  const std::vector<int> grid = ShownGrid();
  // Takes away the locally stored grid, so that the match below does not rest on it.
  preferences().DeleteKey(GameManager::kLastBottomGridKey);
  game.http().InterceptOnce("playadvances", Interference::Reply(404));
  Press("EndNudges");
  game.Wait(2);
  hub().ReloadGM();
  AwaitScene("Splash");
  Enter("Main");
  AwaitOffer("Nudge1");
  EXPECT_EQ(ShownGrid(), grid);
  Press("EndNudges");
  AwaitIdle();
  ExpectBalanceOfServer();
}

}  // namespace
}  // namespace zerrow
