/*
 * Tests the ladder on which a won prize can be collected or risked for the next rung or for bonos.
 * Most cases open it with a forced spin, choose the gamble's result through Risk, and read the
 * panel back as one line of text with Rungs. A play is over when ExpectPlayEndsLevelWithServer
 * finds the HUD at rest and its balances equal to the backend's.
 */
#include "hud/big_win_manager.h"
#include "hud/up_or_bonus_prize.h"
#include "tests/hud/hud_test.h"

namespace zerrow {
namespace {

using devserver::GambleResult;

class LadderTest : public HudTest {
 protected:
  void SetUp() override { EnterSlot(); }

  void OpenLadder(const std::string& outcome = "ladder") {
    Spin(outcome);
    AwaitChoice();
  }

  // Follows the HUD's pointer on each call, since it moves to another rung when the prize climbs.
  // Don't keep the reference across a gamble.
  static UpOrBonusPrize& current() { return *hud()._upOrBonusActualPrize; }

  // From the top down: "[bonos or next, in hand]" for the current rung, "(prize)" for a passed one.
  static std::string Rungs() {
    std::string rungs;
    for (const auto& child : hud()._upOrBonusPanel->children()) {
      const UpOrBonusPrize& rung = *child->Get<UpOrBonusPrize>();
      const std::string& prize = rung.prizeText->text();
      if (!rungs.empty()) rungs += " ";
      // The current rung is known by its address, not by its texts, as two rungs could show the
      // same prize.
      if (&rung == &current()) {
        rungs += "[" + rung.bonusText->text() + " or " + rung._nextPrizeText->text() + ", " +
                 prize + "]";
      } else {
        rungs += rung.prizeText->enabled() ? prize : "(" + prize + ")";
      }
    }
    return rungs;
  }
};

TEST_F(LadderTest, LaysTheRungsOutAroundAnyMultiplier) {
  constexpr int kMultipliers[] = {2, 4, 8, 12, 16, 20, 50, 100, 500};
  // Nine multipliers fill eight rungs, as the current one shows its own prize and the next. A bet
  // of 300 at 16 has 4,800 in hand and 20 x 300 = 6,000 next. The bonos are the prize over 500,
  // rounded down and up: 4,800 / 500 = 9.6 reads "9 / 10", while 1,000 gives a plain 2. At 500
  // nothing is higher, so the next prize repeats the one in hand. A multiplier of 10, not in the
  // list, stands below 12.
  const struct {
    int bet;
    int multiplier;
    const char* rungs;
  } cases[] = {
      {100, 2, "50.000 10.000 5.000 2.000 1.600 1.200 800 [0 / 1 or 400, 200]"},
      {300, 16, "150.000 30.000 15.000 [9 / 10 or 6.000, 4.800] (3.600) (2.400) (1.200) (600)"},
      {10, 100, "[2 or 5.000, 1.000] (500) (200) (160) (120) (80) (40) (20)"},
      // The server is not expected to send these.
      {1, 500, "[1 or 500, 500] (100) (50) (20) (16) (12) (8) (4)"},
      {1, 10, "500 100 50 20 16 [0 / 1 or 12, 10] (8) (4)"},
      {1, 0, "500 100 50 20 16 12 8 [0 or 2, 0]"},
  };
  OpenLadder();
  for (const auto& [bet, multiplier, rungs] : cases) {
    state().bet = bet;
    state().slotPlayResult.gameStatus.upOrBonus->multiplier = multiplier;
    // The popup is filled again on the same panel, so each case also shows that nothing stays from
    // the one before.
    hud().ActivaUpOrBonusPopup(kMultipliers);
    EXPECT_EQ(Rungs(), rungs);
  }
}

TEST_F(LadderTest, ClimbsSurvivesARestartAndCollects) {
  OpenLadder();
  // Read before the risk, because after a win current() is the rung above.
  const std::string next = current()._nextPrizeText->text();
  Risk("Ladder", GambleResult::Win);
  AwaitChoice();
  EXPECT_EQ(game.Text("InHand/Prize"), next);

  const std::string rungs = Rungs();
  game.Restart();
  EnterSlot();
  AwaitChoice();
  EXPECT_EQ(Rungs(), rungs);
  // One bet of 1,000 is gone from 100,000: the restart has neither charged it again nor paid the
  // prize.
  EXPECT_EQ(bankText(), "99.000");
  Press("Ladder/Collect");
  ExpectPlayEndsLevelWithServer();
}

TEST_F(LadderTest, ShowsEachEndingOfARiskedPrize) {
  OpenLadder();
  Risk("Ladder", GambleResult::Lose);
  game.Wait(0.8);
  EXPECT_EQ(game.Text("Bonos/Count"), "0");
  ExpectPlayEndsLevelWithServer();

  OpenLadder("ladderTop");
  Risk("Ladder", GambleResult::Bonos);
  Await("the bonos to fly", [&] { return game.Text("MovingTextValue") == "200"; });
  ExpectPlayEndsLevelWithServer();

  OpenLadder("ladderTop");
  // A win here leaves nothing to risk for, so the play ends and pays without a press on Collect.
  Risk("Ladder", GambleResult::Win);
  Await("the next prize to drain", [] { return current()._nextPrizeText->text().empty(); });
  // Three spins at 1,000 leave 97,000 of the first 100,000, and the top prize of 500 x 1,000
  // brings 597,000.
  Await(
      "the bank to hold it", [] { return bankText() == "597.000"; }, 1);
  ExpectPlayEndsLevelWithServer();
}

TEST_F(LadderTest, AWonOptionLightsUpAndALostPrizeIsStruckOut) {
  OpenLadder();
  Risk("Ladder", GambleResult::Win);
  Await("the next prize to light up", [&] { return Shows("Next/Won"); });
  EXPECT_FALSE(Shows("Bonos/Won"));
  AwaitChoice();
  EXPECT_FALSE(Shows("Next/Won")) << "the rung above alternates as before";
  Risk("Ladder", GambleResult::Bonos);
  Await("the bonos to light up", [&] { return Shows("Bonos/Won"); });
  ExpectPlayEndsLevelWithServer();

  OpenLadder();
  // The light of the play before must be out when the ladder opens again.
  EXPECT_FALSE(Shows("Bonos/Won"));
  Risk("Ladder", GambleResult::Lose);
  Await("the prize in hand to be struck out", [&] { return Shows("InHand/Lost"); });
  ExpectPlayEndsLevelWithServer();
}

TEST_F(LadderTest, AnUnknownMultiplierCanStillBeCollected) {
  // Set before the spin, whose reply opens the ladder. Times the bet of 1,000 this gives
  // 2,000,000,000,000, which no 32-bit number can hold.
  EditNextPlay(
      [](Reply& reply) { reply["gameStatus"]["upOrBonus"]["multiplier"] = 2'000'000'000; });
  OpenLadder();
  Press("Ladder/Collect");
  ExpectPlayEndsLevelWithServer();
}

TEST_F(LadderTest, ABigWinCountsUpToACollectedPrizeBeyondThirtyTwoBits) {
  OpenLadder();
  // Set after the ladder is open, so that it changes the reply to Collect and not the one to the
  // spin.
  EditNextPlay([](Reply& reply) {
    // Cut to 32 bits this would read 705.032.704.
    reply["accumulated"] = 5'000'000'000;
    reply["jackpot"] = true;
  });
  Press("Ladder/Collect");
  const BigWinManager& bigWin = InScene<BigWinManager>();
  Await("the big win", [&] { return bigWin._bigWinCanvas->enabled(); });
  game.Wait(6);
  EXPECT_EQ(bigWin._rewardText->text(), "5.000.000.000");
}

}  // namespace
}  // namespace zerrow
