/*
 * Plays the bet selector in the running game: which bets, prizes and bono costs each cabinet
 * shows, which buttons are live, when a bet is lowered, and when the advice about the mission's
 * bet slides in. Tests tap controls or edit the shared state directly, then wait for the
 * animations to settle before they read the labels. After a direct edit the managers have to be
 * told to look again, through calls such as SetBets or CheckIfUserCanBet.
 */
#include "hud/bet_advisor_manager.h"
#include "hud/bet_manager.h"
#include "hud/paytable_manager.h"
#include "platform/ui/button.h"
#include "tests/hud/meters_fixture.h"

namespace zerrow {
namespace {

class BetSelectorTest : public MetersFixture {
 protected:
  static BetManager& bets() { return InScene<BetManager>(); }
  static BetAdvisorManager& advisor() { return InScene<BetAdvisorManager>(); }

  // One character per button from the lowest bet up, so "###......" means that only the first
  // three can be pressed.
  static std::string LiveButtons() {
    std::string row;
    for (const Button* button : bets()._betBtns) row += button->interactable ? '#' : '.';
    return row;
  }

  // What is on screen of these labels.
  std::string Shown(const std::vector<Label*>& labels) const {
    std::string texts;
    for (const Label* label : labels) {
      // Hidden labels are left out, so an empty result means that none of the list is on screen.
      if (label->node().activeInHierarchy()) texts += (texts.empty() ? "" : " ") + label->text();
    }
    return texts;
  }

  void Switch(const std::string& control) {
    Press(control);
    AwaitRest();
  }
};

TEST_F(BetSelectorTest, ShowsTheBetsAndPrizesOfEachGame) {
  Open(Cabinet::Bottom, 1000);
  const auto& table = InScene<PaytableManager>();
  Press("Bet1");
  EXPECT_EQ(state().bet, 500);
  EXPECT_EQ(Shown(bets()._betTexts), "250 500 1.000 2.000 4.000 5.000 10.000 20.000 50.000");
  EXPECT_EQ(Shown(bets()._betBonosTexts), "");
  EXPECT_EQ(Shown(table._bottomFigurePrizeText), "1K 2K 4K 6K 8K 10K 25K 50K 250K");
  EXPECT_EQ(Shown(table._bottomFigureBonosText), "4 8 12");

  Switch("GameSwitch");
  EXPECT_EQ(Shown(bets()._betTexts) + Shown(table._bottomFigurePrizeText), "");
  EXPECT_EQ(Shown(bets()._betTextsTop), "250 500 1K 2K 4K 5K 10K 20K 50K");
  // Top costs one bono per 250 coins of bet, so 500 costs 2 and 50,000 costs 200. TopRight costs
  // twice that, hence the +400 below.
  EXPECT_EQ(Shown(bets()._betBonosTexts), "+1 +2 +4 +8 +16 +20 +40 +80 +200");
  EXPECT_EQ(Shown(table._topFigurePrizeText), "5K 5K 50K 100K 250K");
  EXPECT_EQ(combo()._betDisplayBonosTextMesh->node().localPosition.x, 74);

  Switch("TopSwitch");
  Press("Bet8");
  EXPECT_EQ(Shown(table._topFigurePrizeText), "");
  EXPECT_EQ(Shown(table._topRightFigurePrizeText), "1M 1M 5M 10M 25M");
  EXPECT_EQ(Shown({table._topRightFigureBonosText}), "400");
  EXPECT_EQ(Shown({combo()._betDisplayTextMesh, combo()._betDisplayBonosTextMesh}), "50K +400");
}

TEST_F(BetSelectorTest, LowersTheBetOnlyWhereThatHelps) {
  Open(Cabinet::TopRight);
  // On TopRight a bet costs one bono per 125 coins. With 7 bonos, 1000 would need 8, so the bet
  // drops to 500, which needs 4. With 1, even 250 needs 2, so lowering cannot help and the bet
  // stays at 2000.
  const struct {
    int64_t bank;
    int64_t bonos;
    int bet;
    bool banner;
    std::string live;
  } cases[] = {
      {2000, 16, 2000, false, "####....."},  // exactly enough of both
      {1999, 500, 1000, true, "###......"},  // short of coins
      {9000, 7, 500, true, "##......."},     // short of bonos
      {9000, 1, 2000, false, "........."},   // too few bonos for any bet
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bank << " coins, " << c.bonos << " bonos");
    // Set through the combo and not by a tap, since the case before can leave the Bet3 button
    // dead.
    combo().PressBet(3);
    state().bank = c.bank;
    state().bonos = c.bonos;
    bets().CheckIfUserCanBet();
    combo().SetButtonsActive(true);
    game.Wait(0.6);
    EXPECT_EQ(state().bet, c.bet);
    EXPECT_EQ(game.ShowsText("CAMBIO DE APUESTA"), c.banner);
    EXPECT_EQ(LiveButtons(), c.live);
    // Lets the banner go before the next case looks for it.
    game.Wait(1);
  }
}

TEST_F(BetSelectorTest, LocksDuringAPlayAndStaysDeadWithoutCoins) {
  backend().SetCoins(1100);
  Open();
  EXPECT_EQ(LiveButtons(), "###......");
  // The spin takes 1000 of the 1100 coins. The 100 left are below the smallest bet, so the buttons
  // stay dead at rest too.
  Spin("nothing");
  EXPECT_EQ(LiveButtons(), ".........");
  EXPECT_TRUE(game.Control("Opener"));
  AwaitRest();
  EXPECT_EQ(LiveButtons(), ".........");
  EXPECT_EQ(state().bet, 1000);
}

TEST_F(BetSelectorTest, ABetLoweredToTheMinimumAtEntryIsTheOneCharged) {
  GoHome();
  state().bank = 300;
  Scenes::LoadAsync("Main");
  AwaitScene("Main");
  AwaitRest();
  EXPECT_EQ(game.Text("Display/Bet"), "250");
  EXPECT_EQ(state().bet, 250);
}

TEST_F(BetSelectorTest, SurvivesMoreOrFewerBetsThanButtons) {
  Open();
  // A reference into the live settings, so the edits below change what SetBets reads.
  std::vector<int>& list = hub().settings.mobile.bets;
  list.insert(list.end(), {60000, 70000});
  state().betIndex = 16;
  state().bet = 70000;
  state().bank = 65000;
  combo().SetBets();
  game.Wait(1);
  // 65,000 coins do not cover 70,000, so the bet falls to 60,000, which has no button of its own.
  EXPECT_EQ(state().bet, 60000);
  EXPECT_EQ(game.Text("Footprints/Prize"), "0");

  Press("Bet2");
  // The cut leaves four bets, 1000 among them, and the bank covers them all. The other five
  // buttons are dead for lack of a bet, not of coins.
  list.resize(10);
  combo().SetBets();
  combo().SetButtonsActive(true);
  EXPECT_TRUE(log.Contains("_betTexts 9 > _totalBets 4"));
  EXPECT_EQ(LiveButtons(), "####.....");
}

TEST_F(BetSelectorTest, TogglingAtAnyMomentOfAGameChangeNeverHangsIt) {
  Open();
  const Node& panel = *Scenes::ActiveRoot().Find("Window/Prizes");
  // Negative frames tap the opener that many steps before the game change, positive ones after it.
  for (int frames = -20; frames < 50; frames += 3) {
    for (int presses = 1; presses <= 2; ++presses) {
      SCOPED_TRACE(testing::Message() << presses << " presses at frame " << frames);
      const bool wasDown = state().cameraIsDown;
      const auto toggle = [&] {
        for (int i = 0; i < presses; ++i) game.Tap("Opener");
      };
      if (frames < 0) toggle();
      if (frames >= 0) main().GameBtn(false);
      for (int i = 0; i < std::abs(frames); ++i) game.Step();
      if (frames < 0) main().GameBtn(false);
      if (frames >= 0) toggle();
      game.Wait(2);

      // Each pass starts from the state the last one left, so a failed check has to end the test.
      ASSERT_NE(state().cameraIsDown, wasDown);
      ASSERT_TRUE(main()._tiradaTerminada());
      ASSERT_EQ(game.Control("Bet8").has_value(), combo().opened);
      ASSERT_EQ(panel.localPosition.y == 0, combo().opened);
    }
  }
}

TEST_F(BetSelectorTest, AdvisesOfTheMissionsBetUntilItIsReached) {
  Open();
  const Node& toaster = advisor()._toasterImg->node();
  EXPECT_FALSE(advisor().IsDeployed());
  Press("Bet1");
  game.Wait(0.3);
  EXPECT_TRUE(advisor().IsDeployed());
  EXPECT_EQ(game.Text("Toaster/MinBet"), "1.000");
  EXPECT_EQ(toaster.localPosition, (Vec2{21, 89}));

  Switch("GameSwitch");
  Switch("TopSwitch");
  EXPECT_EQ(toaster.localPosition, (Vec2{1453, 2048}));
  // 1000 is the mission's bet itself, and reaching it is enough to withdraw the advice.
  Press("Bet2");
  game.Wait(0.3);
  EXPECT_FALSE(advisor().IsDeployed());

  // Raised again while it is still sliding in.
  Press("Bet0");
  Press("Bet3");
  EXPECT_TRUE(advisor()._isAnimating);
  game.Wait(0.6);
  EXPECT_FALSE(advisor().IsDeployed());
  EXPECT_EQ(advisor()._toasterImg->color.a, 0);
}

TEST_F(BetSelectorTest, GivesNoAdviceWithoutMissions) {
  backend().settings().missions = false;
  Open();
  Press("Bet0");
  game.Wait(0.5);
  EXPECT_EQ(state().bet, 250);
  EXPECT_FALSE(advisor().IsDeployed());
}

}  // namespace
}  // namespace zerrow
