/*
 * Tests the rows of lamps, the wanted board and the bullet counter around the reels. Most cases
 * write counters straight into the last play's result, let the manager lay out its starting state,
 * and then run its routine to the end. They check which lamps are lit, the count that the manager
 * keeps, and often the seconds taken, which give away how many lamps blinked. Others go through
 * real spins, bets and a change of game.
 */
#include <climits>

#include "hud/balas_manager.h"
#include "hud/batteries_manager.h"
#include "hud/prog_top_manager.h"
#include "platform/ui/label.h"
#include "tests/hud/meters_fixture.h"

namespace zerrow {
namespace {

// A blink state of 0.07 s lasts five frames.
constexpr double kState = 5. / HeadlessGame::kFramesPerSecond;
// The tolerance for measured times: one frame more or less passes, two do not.
constexpr double kFrame = 1.5 / HeadlessGame::kFramesPerSecond;

class MetersTest : public MetersFixture {
 protected:
  static ProgTopManager& top() { return *main()._progTopManager; }
  static BatteriesManager& batteries() { return *main()._batteriesManager; }

  // Replaces the whole progressives record, so whatever else it held is gone. Set its other fields
  // after this call.
  static void SetCounter(int key, std::vector<int> counts) {
    features().multipleProgressives = MultipleProgressives{.counters = {{key, std::move(counts)}}};
  }

  // Each poster's prize, "X" for a stamp and "-" for neither.
  static std::string Board() {
    std::string posters;
    for (size_t i = 0; i < top()._wantedImgs.size(); ++i) {
      const Label& prize = *top()._wantedValues[i];
      // A stamp and a prize shown together would give "X" followed by the prize, so the comparison
      // catches a poster that shows both.
      std::string poster = top()._wantedImgs[i]->enabled() ? "X" : "";
      if (prize.enabled()) poster += prize.text();
      posters += (i ? " " : "") + (poster.empty() ? "-" : poster);
    }
    return posters;
  }
};

TEST_F(MetersTest, TopLightsComeOnOneByOneAndWrapWhenFull) {
  Open();
  // A row has eight lamps. From 1 lit, a win of 2 lights two more and the count is 3. From 6 it
  // fills up: all eight stay lit while the count goes back to 0. From 7, a win of 5 has room for
  // one lamp, so just one blinks. Counts outside the row are treated as empty or full, and a
  // negative win lights nothing.
  const struct {
    int before, total, won;
    std::string lit;
    int count, lightsShown;
  } cases[] = {
      {1, 3, 2, "###.....", 3, 2},        {6, 8, 2, "########", 0, 2},
      {0, 1, 3, ".....###", 3, 3},  // a total below the win counts back from the end
      {8, 8, 0, "########", 0, 0},        {7, 12, 5, "########", 0, 1},
      {99, INT_MAX, 1, "########", 0, 0}, {0, 0, INT_MAX, "########", 0, 8},
      {-4, 3, INT_MIN, "........", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.before << " lit, total " << c.total << ", won " << c.won);
    SetCounter(kTopRightCounterKey, {c.before});
    top().ActivarProgresivosTopIni();
    // Each new lamp takes five blink states, so two lamps take ten.
    EXPECT_NEAR(Run(top().ActivarProgresivoTop(c.total, c.won, false)), c.lightsShown * 5 * kState,
                kFrame);
    EXPECT_EQ(Lit(top()._casosImgs), c.lit);
    EXPECT_EQ(top().numCasos, c.count);
    EXPECT_EQ(Lit(top()._examenesImgs), "........");
  }
}

TEST_F(MetersTest, APlayLightsTheRowOfItsGameAndEmptyingDarkensIt) {
  Open(Cabinet::TopLeft);
  Spin("lights");
  AwaitRest();
  EXPECT_GT(top().numExamenes, 0);
  EXPECT_EQ(top().numExamenes, features().multipleProgressives->counters.at(0).at(0));

  // Fills the row first, so that all eight lamps have to be put out.
  LightFirst(top()._examenesImgs, 8);
  Run(top().EmptyTopProgressive(true));
  EXPECT_EQ(Lit(top()._examenesImgs), "........");
}

TEST_F(MetersTest, TheBoardShowsTheGangOfTheBet) {
  Open();
  const GangPrize coins{0, 5500, false};
  // The bet of 1000 has three prizes for five posters, so two stay blank, and the stamped one
  // hides its 9. The bet of 2000 has seven, of which five fit.
  features().wantedMinigame = {
      {{1000, {coins, {1, 5000, false}, {0, 9, true}}}, {2000, std::vector<GangPrize>(7, coins)}}};
  top().ActivarWantedIni();
  EXPECT_EQ(Board(), "5,5K 20 X - -");
  Press("Bet3");
  EXPECT_EQ(Board(), "5,5K 5,5K 5,5K 5,5K 5,5K");
  Press("Bet4");
  EXPECT_EQ(Board(), "- - - - -");

  // Only a catch of the boss brings the next gang, even to a player with no board yet.
  features().wantedMinigame.reset();
  // The hub holds a board too. With both cleared, the minigame below is the only source of a gang.
  hub().wantedMinigameStatus.reset();
  auto& minigame = state().slotPlayResult.minigame;
  minigame = {.minigameId = "wantedMinigame", .play = {.chosen = 1, .evilMen = {coins}}};
  top().ActivarWantedIni();
  EXPECT_EQ(Board(), "- - - - -");
  minigame->play.chosen = 0;
  top().ActivarWantedIni();
  EXPECT_EQ(Board(), "5,5K - - - -");
}

TEST_F(MetersTest, ABatteryTakesTheAddedCellsThatFit) {
  Open();
  // Footprints come first, then fingerprints. {6, 1} with 2 footprints fills the first row, which
  // stays lit while its count returns to 0. When both kinds are added, only the footprint is lit.
  // A missing second count and a negative one are taken as 0, and 40 as a full row that has no
  // room for more.
  const struct {
    std::vector<int> before;
    int footprints, fingerprints;
    std::string lit;
    int numPisadas, numHuellas, cellsShown;
  } cases[] = {
      {{6, 1}, 2, 0, "######## #.......", 0, 1, 2},
      {{0, 0}, 1, 1, "#....... ........", 1, 0, 1},
      {{2, 3}, 0, 2, "##...... #####...", 2, 5, 2},
      {{2}, 0, 0, "##...... ........", 2, 0, 0},
      {{-1, 7}, 0, INT_MAX, "........ ########", 0, 0, 1},
      {{40, 0}, 1, 0, "######## ........", 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lit);
    SetCounter(state().bet, c.before);
    batteries().ActivarBateriasBet();
    EXPECT_NEAR(Run(batteries().ActivarBateria(c.footprints, c.fingerprints)),
                c.cellsShown * 5 * kState, kFrame);
    EXPECT_EQ(Lit(batteries()._pisadasImgs) + " " + Lit(batteries()._huellasImgs), c.lit);
    EXPECT_EQ(batteries().numPisadas, c.numPisadas);
    EXPECT_EQ(batteries().numHuellas, c.numHuellas);
  }
}

TEST_F(MetersTest, CellsWonInAMinigameAreHeldBackAndThenBlinkLonger) {
  Open();
  SetCounter(state().bet, {0, 4});
  // Comes after SetCounter, which would wipe it. The 0 footprints in the counter are those left
  // once the won 2 filled the row, so the row first shows 8 - 2 = 6.
  features().multipleProgressives->won = {state().bet, std::vector{2, 0}};
  state().status = state().oldStatus = GameStatus::MINIGAME;
  batteries().ActivarBateriasBet();
  EXPECT_EQ(Lit(batteries()._pisadasImgs), "######..");
  EXPECT_EQ(Lit(batteries()._huellasImgs), "####....");
  // Two cells with thirteen blink states each, where a cell won on the reels takes five.
  EXPECT_NEAR(Run(batteries().ActivarBateria(2, 0)), 2 * 13 * kState, kFrame);
  EXPECT_TRUE(batteries().LastBatteryIsEnabled(true));
}

TEST_F(MetersTest, ABatteryWaitsForTheDropDownAndBelongsToItsBet) {
  Open();
  // This press closes the drop-down. The play then can't finish, however long the wait, and a hint
  // asks for it to be opened.
  Press("Opener");
  Spin("footprint");
  game.Wait(15);
  EXPECT_FALSE(main()._tiradaTerminada());
  EXPECT_NE(game.Text("OpenHint/Text"), "");
  EXPECT_EQ(batteries().numPisadas, 0);

  Press("Opener");
  AwaitRest();
  EXPECT_EQ(game.Text("OpenHint/Text"), "");
  const std::string lit = Lit(batteries()._pisadasImgs);
  EXPECT_EQ(lit[0], '#');
  // Another bet has a battery of its own, here a dark one with its own prizes. Going back to the
  // first bet must bring its cells back.
  Press("Bet8");
  EXPECT_EQ(Lit(batteries()._pisadasImgs), "........");
  EXPECT_EQ(game.Text("Footprints/Prize") + " " + game.Text("Fingerprints/Prize"), "1M 1,5M");
  Press("Bet2");
  EXPECT_EQ(Lit(batteries()._pisadasImgs), lit);
}

TEST_F(MetersTest, BulletsAreCountedUpFromWhatWasShown) {
  Open(Cabinet::TopLeft);
  BalasManager& bullets = *main()._balasManager;
  state().hasMoreAmmunition = false;
  // The second figure is the part of the total still held back: {12, 12} shows nothing, and {15,
  // 0} then counts from 1 to 15. From 15, {18, 3} counts 16 to 18. A rise to a million starts at
  // 999.901, so that at most the last hundred numbers are run through.
  const struct {
    std::optional<Accumulator> accumulator;
    std::string first, last;
  } steps[] = {
      {std::nullopt, "0", "0"},
      {Accumulator{12, 12}, "", ""},
      {Accumulator{15, 0}, "1", "15"},  // the ones left unshown are counted now
      {Accumulator{15, 0}, "15", "15"},
      {Accumulator{18, 3}, "16", "18"},
      {Accumulator{1000000, 999999}, "999.901", "1.000.000"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.last);
    features().accumulator = step.accumulator;
    // The first number is read before any time passes, so the routine must write it as soon as it
    // starts.
    const RoutineHandle count = bullets.StartRoutine(bullets.SetBalas());
    EXPECT_EQ(game.Text("Bullets/Box/Count"), step.first);
    Await("the count", [&] { return !count.IsRunning(); });
    EXPECT_EQ(game.Text("Bullets/Box/Count"), step.last);
  }
  Press("GameSwitch");
  AwaitRest();
  // Run once more in the other game, where the counter must remain hidden.
  Run(bullets.SetBalas());
  EXPECT_FALSE(bullets._displayBalas->activeSelf());
}

}  // namespace
}  // namespace zerrow
