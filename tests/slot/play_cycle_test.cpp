/*
 * Takes whole plays through the slot scene: the charge, the request, the landing of the reels, the
 * prizes and the return to rest. Most tests force an outcome, let it run or interrupt it, and then
 * compare the balance or the grid with the backend's. Waits are counted in frames from the moment
 * the previous one ended, so the order of the timed checks matters.
 */
#include <gmock/gmock.h>

#include "hud/batteries_manager.h"
#include "shell/popup_manager.h"
#include "slot/minigame_selector.h"
#include "tests/slot/slot_test.h"

namespace zerrow {
namespace {

using PlayCycleTest = SlotTest;
using slot::Result;

TEST_F(PlayCycleTest, SpinChargesOnceAndStopsTheReelsInOrder) {
  Open();
  const int64_t bank = state().bank;
  backend().ForceNextSpin("nothing");
  game.Down(*game.Locate("Play"));
  // The bet leaves the bank as the finger goes down, before any reel has landed.
  EXPECT_EQ(state().bank, bank - state().bet);
  EXPECT_FALSE(marquee().btnsInteractables);

  const auto landed = [](int reel) {
    return [reel] { return reels()._bottomReelLine[reel]->activeSelf(); };
  };
  const double spinSound = main()._audiosMain[MainScript::kBottomSpin].length();
  EXPECT_NEAR(SecondsUntil(landed(0)), spinSound, 0.05);
  EXPECT_NEAR(SecondsUntil(landed(1)), 0.55, 0.04);
  // A press in mid-spin must change nothing: the last reel keeps its time and PlaysSent stays at
  // 1.
  main().PlayBtn();
  EXPECT_NEAR(SecondsUntil(landed(2)), 0.55, 0.04);
  EXPECT_NEAR(SecondsUntil([] { return main()._tiradaTerminada(); }), 0.55, 0.05);

  EXPECT_EQ(PlaysSent(), 1);
  // The bottom game sends its whole bet on a single line.
  EXPECT_EQ(LastPlayBody(), (Reply{{"lines", 1}, {"betsPerLine", state().bet}}));
  EXPECT_EQ(ShownGrid(), Result().grid);
  ExpectBalanceOfServer();
}

// Both top games spin and land together, whichever is in view.
TEST_F(PlayCycleTest, TopColumnsLandInTurnOnceTheirSpinSoundIsOver) {
  Open(Cabinet::TopRight);
  backend().ForceNextSpin("nothing");
  game.Down(*game.Locate("Play"));
  const auto landed = [](int column) {
    return [column] {
      return reels()._topRightReelLine[column]->activeSelf() &&
             reels()._topLeftReelLine[column]->activeSelf();
    };
  };
  const double spinSound = reels()._audiosReels[ReelsManager::kTopSpin].length();
  // Column 0 lands when the spin sound is over, and each later one 0.4 seconds after the one
  // before it.
  EXPECT_NEAR(SecondsUntil(landed(0)), spinSound, 0.05);
  EXPECT_NEAR(SecondsUntil(landed(1)), 0.4, 0.04);
  EXPECT_NEAR(SecondsUntil(landed(2)), 0.4, 0.04);
  AwaitIdle();
  EXPECT_EQ(ShownGrid(), Result().grid);
  ExpectBalanceOfServer();
}

TEST_F(PlayCycleTest, ShortOfCoinsOrBonosNothingIsChargedAndPlayStaysOnOffer) {
  Open(Cabinet::TopRight, 40);
  using enum PopupManager::PopupType;
  // The right game costs 2 bonos at the least bet and grows with it: five times that bet costs 10.
  // Each case below is one short of a single currency and has exactly enough of the other, so the
  // popup tells which check refused.
  const int64_t cost = 2 * state().bet / state().minBet();
  for (const auto& [bank, bonos, popup] :
       {std::tuple<int64_t, int64_t, PopupManager::PopupType>{state().bet - 1, cost, NO_CREDITS},
        {state().bet, cost - 1, NO_BONUS}}) {
    state().bank = bank;
    state().bonos = bonos;
    Press("Play");
    game.Wait(1);
    EXPECT_EQ(popups().shownType(), popup);
    EXPECT_EQ(state().bank, bank);
    EXPECT_EQ(state().bonos, bonos);
    Press("Close");
    AwaitOffer("Play");
  }
  EXPECT_EQ(PlaysSent(), 0);
}

TEST_F(PlayCycleTest, LastGridsComeBackUnlessTheyAreUnreadable) {
  Open();
  Spin("footprint");
  AwaitIdle();
  const std::vector<int> grid = ShownGrid();
  const std::optional<BatteryCells> marks = Result().improvedGridPositions;
  QuitAndComeBack();
  AwaitIdle();
  EXPECT_EQ(ShownGrid(), grid);
  // The overlays come nine to a reel, with the visible ones from the fifth on, while the server
  // numbers four cells to a reel. Cell 7 is thus 7 / 4 * 5 + 7 + 4 = 16.
  EXPECT_TRUE(
      reels()._bottomReelBatImg[marks->at(0).at(0) / 4 * 5 + marks->at(0).at(0) + 4]->enabled());

  // Too few numbers, a letter among twelve, and nine where twelve are needed. Each must fall back
  // to a full grid of figures from 1 to 8.
  for (const char* text : {"7", "1,2,x,4,5,6,7,8,1,2,3,4", "1,2,3,5,6,1,2,3,5"}) {
    preferences().SetString(GameManager::kLastBottomGridKey, text);
    preferences().SetString(GameManager::kLastBatteriesKey, "2,oops:");
    // Cleared in each round, so that the count of 2 belongs to this return alone.
    log.Clear();
    QuitAndComeBack();
    AwaitIdle();
    EXPECT_THAT(ShownGrid(), testing::Each(testing::AllOf(testing::Ge(1), testing::Le(8)))) << text;
    EXPECT_EQ(log.Count("Grid última bottom tirada cargado incorrectamente"), 2) << text;
  }
}

TEST_F(PlayCycleTest, BackKeyLeavesOnlyBetweenPlays) {
  Open();
  Spin("holds");
  game.Back();
  AwaitOffer("Hold1");
  game.Back();
  game.Wait(1);
  EXPECT_EQ(Scenes::ActiveName(), "Main");

  Press("Play");
  PlayOut();
  // From here PlaysSent counts afresh, and the direct PlayBtn call after Back must not add a play.
  game.http().ClearLog();
  game.Back();
  main().PlayBtn();
  AwaitScene("Home");
  EXPECT_EQ(PlaysSent(), 0);
}

TEST_F(PlayCycleTest, LeavingWhileAResultIsStagedDoesNotBlockTheNextPlay) {
  Open();
  Spin("nothing");
  // Leaves while the reels are still turning, so the scene goes away in the middle of the play.
  game.Wait(0.5);
  VisitShop();
  AwaitIdle();
  Spin("nothing");
  AwaitIdle();
  EXPECT_EQ(PlaysSent(), 2);
  ExpectBalanceOfServer();
}

TEST_F(PlayCycleTest, BatteryPrizeWaitsForTheDropDownAndEmptiesAfterThePlay) {
  Open();
  // The first press opens the drop-down and the second closes it; the prize has to wait in
  // between, however long that takes.
  Press("Opener");
  Spin("batteryFull");
  game.Wait(15);
  EXPECT_FALSE(log.Contains("ACTIVEM BATERIAS!"));
  Press("Opener");
  AwaitOffer("Double/Collect");
  const auto isFull = [] {
    const auto& batteries = InScene<BatteriesManager>();
    return batteries.LastBatteryIsEnabled(true) || batteries.LastBatteryIsEnabled(false);
  };
  EXPECT_TRUE(isFull());
  PlayOut();
  // The battery empties after the play has ended, so being idle is not enough to check it.
  Await("the battery to empty", [&] { return !isFull(); });
  ExpectBalanceOfServer();
}

TEST_F(PlayCycleTest, LadderAnsweredInItsFirstFrameStillEnds) {
  Open();
  Spin("ladder");
  Await("the choice", [] { return slot::Hud().canPlayUpDouble; });
  // Answers in the very frame in which the choice opens, sooner than a wait for the button would
  // allow.
  main().PlayUpDoubleOrBonus(true);
  AwaitIdle();
  ExpectBalanceOfServer();
}

TEST_F(PlayCycleTest, BigWinShowsOnlyWhenTheServerSaysSo) {
  Open(Cabinet::TopLeft);
  for (const bool jackpot : {false, true}) {
    Spin("bigWin", [=](Reply& reply) { reply["jackpot"] = jackpot; });
    const double seconds = SecondsUntil([] { return slot::Hud().IsDoubleHUDActive(); });
    // The gamble follows the big win, so a wait of over 12 seconds tells that the big win was
    // shown.
    EXPECT_EQ(seconds > 12, jackpot) << seconds;
    PlayOut();
    game.Wait(1);
  }
}

TEST_F(PlayCycleTest, OddRepliesStillEndThePlay) {
  Open(Cabinet::TopLeft, 2000);
  // Each case overwrites one spot of an otherwise regular reply. The backend keeps its own
  // unedited result, so the balance must match it even where the client can make no sense of the
  // field.
  const struct {
    const char* outcome;
    const char* pointer;
    Reply value;
  } cases[] = {
      {"nothing", "/grid", {1, 2}},
      {"nothing", "/grid", std::vector(9, 99)},
      {"bonos", "/gameStatus/bonus/sequence", {-5, 400}},
      {"double", "/gameStatus/ui", nullptr},
      {"double", "/gameStatus/ui/betsPerLine", 0},
      {"double", "/lines/0", {{"lineNumber", -3}, {"sequence", {9, 10}}}},
      {"double", "/gameStatus/accumulator/won", 1},
      {"lights", "/gameStatus/progressive", nullptr},
      {"lights", "/gameStatus/multipleProgressives/won", {{"key", 7}, {"value", Reply::array()}}},
      {"fixedWild", "/gameStatus/fixWild/zerrowhalvory/wildPosition", 40},
  };
  // The scene is not reopened between cases, so anything that one odd reply leaves behind would
  // also spoil the next play.
  for (const auto& odd : cases) {
    SCOPED_TRACE(odd.pointer);
    Spin(odd.outcome, [&](Reply& reply) { reply[Reply::json_pointer(odd.pointer)] = odd.value; });
    PlayOut();
    ExpectBalanceOfServer();
  }
}

TEST_F(PlayCycleTest, RouletteTakesNoPressUntilItIsStepping) {
  Open(Cabinet::TopRight);
  Spin("wantedMinigame");
  const auto& roulette = InScene<MinigameSelector>();
  Await("the roulette", [&] { return roulette.sorteoCanContinue; });
  while (!roulette.sorteando) {
    // Asked in each frame between the opening of the roulette and its first step, as one accepted
    // press there would be too early.
    ASSERT_FALSE(main().CheckBeforePlaying(true));
    game.Step();
  }
  // Without a press the stepping goes on; it does not stop by itself.
  game.Wait(5);
  EXPECT_TRUE(roulette.sorteando);
  Press("Play");
  AwaitScene("SeBuscaMinigame");
  EXPECT_EQ(PlaysSent(), 1);
  EXPECT_FALSE(marquee().marqueeIsShowing);
}

TEST_F(PlayCycleTest, UnknownMinigameLeadsToAUsableHome) {
  Open();
  Spin("donutMinigame", [](Reply& reply) { reply["minigame"]["minigameId"] = "bingo"; });
  AwaitScene("Home");
  game.Wait(2);
  EXPECT_FALSE(IsSounding("slot/roulette_loop"));
  // Home must not be left locked by the failed launch: its Play leads back to the slot and to
  // rest.
  Press("Play");
  AwaitIdle();
}

}  // namespace
}  // namespace zerrow
