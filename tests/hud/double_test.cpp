/*
 * Plays the gamble that follows a big prize, where each turn is collected, doubled, turned into
 * bonos or lost, and checks the sums on screen against the bank and the server. DoubleTest opens
 * every test at the first choice. The client keeps its running sums in the preferences while a
 * gamble lasts, so many tests cut it short with a restart, a reload or a lost reply and check that
 * it resumes without losing a turn or paying one twice.
 */
#include "tests/hud/hud_test.h"

namespace zerrow {
namespace {

using devserver::GambleResult;

constexpr char kChoicePath[] = "/playdoubleorbonus";

class DoubleTest : public HudTest {
 protected:
  // 500,000 coins, played out in turns of 250,000, with 99,000 in the bank.
  void OpenDouble() {
    Spin("topPrize");
    AwaitChoice();
  }

  void SetUp() override {
    EnterSlot();
    OpenDouble();
  }

  void Collect() { Press("Double/Collect"); }

  void RestartIntoSlot() {
    game.Restart();
    EnterSlot();
  }

  // Either sum still stored means that the client has not seen the gamble end.
  bool KeepsSums() {
    return preferences().HasKey("accumulatedDoubleBonus") ||
           preferences().HasKey("bankDoubleBonus");
  }

  // Still to play, in play and collected.
  std::string Sums() {
    return game.Text("Remaining/Value") + "|" + game.Text("InPlay/Value") + "|" +
           game.Text("Total/Value");
  }

  // The first 250,000 counts as collected but is not yet in the bank, which shows 99.000 until the
  // last turn is over.
  void ExpectSecondTurnThenCollect() {
    AwaitChoice();
    EXPECT_EQ(Sums(), "|250.000|250.000");
    EXPECT_EQ(bankText(), "99.000");
    Collect();
    ExpectPlayEndsLevelWithServer();
    EXPECT_EQ(bankText(), "599.000");
    EXPECT_FALSE(KeepsSums());
  }
};

TEST_F(DoubleTest, CollectsTurnByTurnIntoTheBank) {
  EXPECT_EQ(Sums(), "250.000|250.000|");
  EXPECT_EQ(game.Text("BonosSlot/Value"), "500");
  EXPECT_EQ(game.Text("DoubleSlot/ValueDimmed"), "500.000");
  // The two slots light up in turn, so a moment later the dimmed one has changed sides.
  game.Wait(0.4);
  EXPECT_EQ(game.Text("BonosSlot/ValueDimmed"), "500");
  EXPECT_EQ(game.Text("DoubleSlot/Value"), "500.000");

  Collect();
  EXPECT_FALSE(game.Control("Double/Gamble"));
  ExpectSecondTurnThenCollect();
}

TEST_F(DoubleTest, PlaysOutEveryOutcomeAndCanBeOpenedAgain) {
  Risk("Double", GambleResult::Win);
  AwaitChoice();
  // The win puts 500,000 back with the 250,000 still to play, and the next turn takes 250,000 of
  // those 750,000.
  EXPECT_EQ(Sums(), "500.000|250.000|");
  Risk("Double", GambleResult::Bonos);
  AwaitChoice();
  EXPECT_EQ(game.Text("BonosCounter/Bonos"), "500");
  Risk("Double", GambleResult::Lose);
  AwaitChoice();
  EXPECT_EQ(Sums(), "|250.000|");
  Risk("Double", GambleResult::Lose);
  Await("the lost look", [&] { return game.Text("BonosSlot/ValueDimmed") == "0"; });
  ExpectPlayEndsLevelWithServer();
  EXPECT_EQ(bankText(), "99.000");

  OpenDouble();
  EXPECT_EQ(game.Text("BonosSlot/Value"), "500") << "the slots alternate again";
  Collect();
  Risk("Double", GambleResult::Bonos);
  ExpectPlayEndsLevelWithServer();
  // The new spin costs 1,000 and its second turn pays in bonos: 99,000 - 1,000 + 250,000.
  EXPECT_EQ(bankText(), "348.000");
}

TEST_F(DoubleTest, AWonSlotLightsUpAndALostPrizeIsStruckOut) {
  Risk("Double", GambleResult::Win);
  Await("the doubled slot to light up", [&] { return Shows("DoubleSlot/Won"); });
  EXPECT_FALSE(Shows("BonosSlot/Won"));
  AwaitChoice();
  EXPECT_FALSE(Shows("DoubleSlot/Won")) << "the next turn alternates as before";

  Risk("Double", GambleResult::Lose);
  Await("the lost prize to be struck out", [&] { return Shows("InPlay/Lost"); });
  AwaitChoice();
  EXPECT_FALSE(Shows("InPlay/Lost")) << "the next prize is in play";
  Risk("Double", GambleResult::Bonos);
  Await("the bonos slot to light up", [&] { return Shows("BonosSlot/Won"); });
  AwaitChoice();

  Risk("Double", GambleResult::Lose);
  Await("the last prize to be struck out", [&] { return Shows("InPlay/Lost"); });
  ExpectPlayEndsLevelWithServer();
}

TEST_F(DoubleTest, HoldingCollectTakesEveryTurnAtDoubleSpeed) {
  game.Down(*game.Locate("Double/Collect"));
  // Nothing is pressed again: the held button alone has to send the second request within 1.4
  // seconds.
  Await(
      "the second collect", [&] { return game.http().Logged(kChoicePath).size() == 2; }, 1.4);
  EXPECT_EQ(hud()._doubleCoinsPrizeText->text(), "");
  ExpectPlayEndsLevelWithServer();
  game.Up();
}

TEST_F(DoubleTest, ARestartWhileACollectedPrizeFliesKeepsIt) {
  Collect();
  game.Wait(0.5);
  // The total is stored while the prize is still flying, which is what the restart recovers.
  EXPECT_EQ(preferences().GetInt("accumulatedDoubleBonus"), 250'000);
  RestartIntoSlot();
  ExpectSecondTurnThenCollect();
}

TEST_F(DoubleTest, ARestartRecoversATurnWhoseReplyWasLost) {
  // The server plays this turn although its reply times out, so the second turn is up after the
  // restart.
  game.http().InterceptOnce(kChoicePath, Interference::Fail(HttpState::TimedOut, true));
  Collect();
  game.Wait(1);
  RestartIntoSlot();
  ExpectSecondTurnThenCollect();
}

TEST_F(DoubleTest, AnImpossibleStoredTotalCountsAsNone) {
  // Each value is stored before the restart that reads it. No turn is played in the loop, so the
  // first is still open afterwards.
  for (const std::int64_t total : {INT64_MIN, std::int64_t{-1}, INT64_MAX}) {
    preferences().SetLong("accumulatedDoubleBonus", total);
    RestartIntoSlot();
    AwaitChoice();
    EXPECT_EQ(Sums(), "250.000|250.000|") << total;
  }
  Collect();
  ExpectSecondTurnThenCollect();
}

TEST_F(DoubleTest, AReloadDoesNotPlayTheLastOutcomeAgain) {
  Collect();
  AwaitChoice();
  hub().ReloadGM();
  EnterSlot();
  ExpectSecondTurnThenCollect();
}

TEST_F(DoubleTest, AGambleThatEndedUnseenLeavesNothingForTheNext) {
  Collect();
  AwaitChoice();
  game.http().InterceptOnce(kChoicePath, Interference::Fail(HttpState::TimedOut, true));
  Collect();
  game.Wait(1);
  ASSERT_TRUE(KeepsSums());
  RestartIntoSlot();
  EXPECT_FALSE(KeepsSums());

  OpenDouble();
  EXPECT_EQ(Sums(), "250.000|250.000|");
  // The gamble that ended unseen had brought the bank to 599,000, and the new spin took 1,000.
  EXPECT_EQ(preferences().GetInt("bankDoubleBonus"), 598'000);
}

TEST_F(DoubleTest, TheDrainNeverOvershootsABankThatAlreadyHoldsEarlierTurns) {
  Collect();
  AwaitChoice();
  // Now the bank already holds the first turn. std::stoi stops at the dot, so "103.000" reads as
  // 103, while a count that began at 349,000 would fail.
  state().bank += 250'000;
  Collect();
  Await("the drain", [] { return bankText() != "99.000"; });
  EXPECT_LT(std::stoi(bankText()), 150) << "thousands";
  ExpectPlayEndsLevelWithServer();
}

TEST_F(DoubleTest, ALostGambleStillEndsOnTheServersBalances) {
  Risk("Double", GambleResult::Lose);
  AwaitChoice();
  // Balances that the client could not work out from the gamble, so ending level shows that it
  // took the server's.
  backend().SetCoins(123'456);
  backend().SetBonos(7);
  Risk("Double", GambleResult::Lose);
  ExpectPlayEndsLevelWithServer();
}

TEST_F(DoubleTest, ARewardThatArrivesMeanwhileWaitsForTheEndAndIsKept) {
  backend().AddNotification("FreeCredits", 5000, "Regalo", "Para ti");
  Await(
      "the status refresh", [] { return !hub().settings.notifications.empty(); }, 70);
  game.Down(*game.Locate("Double/Collect"));
  Await("the gamble to end", [] { return !hud().IsDoubleHUDActive(); });
  game.Up();
  Press("FREE_CREDITS/Board/Accept");
  ExpectPlayEndsLevelWithServer();
  // 99,000 in the bank, two turns of 250,000 and the gift of 5,000.
  EXPECT_EQ(bankText(), "604.000");
}

// Built on HudTest because the reply has to be edited before the spin that opens the gamble.
// Elsewhere 250,000 coins stand against 500 bonos, or 500 coins each, so 400 falls short of one;
// doubled it is 800.
TEST_F(HudTest, APrizeWorthLessThanABonoOffersNoneOrOne) {
  EnterSlot();
  EditNextPlay([](Reply& reply) { reply["gameStatus"]["doubleOrBonus"]["prizeToGamble"] = 400; });
  Spin("topPrize");
  AwaitChoice();
  EXPECT_EQ(hud()._doubleBonusPrizeText->text(), "0 / 1");
  EXPECT_EQ(hud()._doubleCoinsPrizeText->text(), "800");
}

}  // namespace
}  // namespace zerrow
