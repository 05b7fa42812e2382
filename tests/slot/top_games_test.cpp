/*
 * Covers what sets the two top games apart: switching views, paying with bonos, the fixed wild and
 * the draw before a prize. The view is held in the state, in the preferences and in the position
 * of the panel, and ExpectView checks that they agree. Switches and spins wait until the scene is
 * idle again, because a view change also blocks playing for a while.
 */
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "tests/slot/slot_test.h"

namespace zerrow {
namespace {

using slot::Result;

class TopGamesTest : public SlotTest {
 protected:
  // The view that the state, the stored keys and the panel all agree on.
  void ExpectView(Cabinet view) {
    const bool down = view == Cabinet::Bottom;
    EXPECT_EQ(state().cameraIsDown, down);
    EXPECT_EQ(preferences().GetInt(GameStatus::kCameraIsUpKey), !down);
    EXPECT_EQ(preferences().GetInt(GameStatus::kCameraIsTopRightKey), !state().cameraIsTopLeft);
    // On the bottom game the side is left open, as it is the one to return to.
    if (!down) EXPECT_EQ(state().cameraIsTopLeft, view == Cabinet::TopLeft);
    // Bottom image 14 is on the middle reel and top image 4 is the centre of its nine. Either must
    // lie close to the world's origin when its game is in view.
    const Image* middle =
        down ? reels().GetBottomReelImg(14) : reels().GetTopReelImg(4, view == Cabinet::TopLeft);
    EXPECT_LT(middle->node().worldPosition().Length(), 50);
    EXPECT_EQ(game.Control("AutoNudge").has_value(), down);
  }

  void Switch(const std::string& button) {
    Press(button);
    // Right after the press the view is still changing, and a play must be refused.
    EXPECT_FALSE(main().CheckBeforePlaying(true));
    AwaitIdle();
    game.Wait(1);
  }

  void SpinAtLeastBet(const std::string& outcome) {
    // At the least bet a spin uses the fewest bonos, which keeps the small amounts in the tests
    // exact.
    game.Tap("Bet0");
    Spin(outcome);
    AwaitIdle();
  }
};

TEST_F(TopGamesTest, SwitchesReachEveryGameAndTheViewSurvivesARestart) {
  Open();
  Switch("GameSwitch");
  ExpectView(Cabinet::TopLeft);
  Switch("TopSwitch");
  ExpectView(Cabinet::TopRight);
  QuitAndComeBack();
  AwaitIdle();
  ExpectView(Cabinet::TopRight);
  Switch("GameSwitch");
  ExpectView(Cabinet::Bottom);

  // One bono is too few for the right game, so going up leads to the left one although the right
  // was seen last.
  state().bonos = 1;
  Switch("GameSwitch");
  ExpectView(Cabinet::TopLeft);
}

TEST_F(TopGamesTest, TheLastBetComesBackAfterARestartWhicheverGameItWasPlayedOn) {
  const struct {
    Cabinet played;
    const char* switchAfterwards;
  } cases[] = {{Cabinet::TopLeft, nullptr},
               {Cabinet::TopRight, nullptr},
               {Cabinet::TopLeft, "GameSwitch"},
               {Cabinet::Bottom, "GameSwitch"}};
  for (const auto& [played, switchAfterwards] : cases) {
    SCOPED_TRACE(static_cast<int>(played));
    game.Restart();
    Open(played);
    Press("Bet5");
    ASSERT_EQ(state().bet, 5000);
    Spin("nothing");
    AwaitIdle();
    if (switchAfterwards) Switch(switchAfterwards);
    QuitAndComeBack();
    AwaitIdle();
    EXPECT_EQ(state().bet, 5000);
  }
}

TEST_F(TopGamesTest, WithoutBonosTheSwitchOnlyWarns) {
  Open(Cabinet::TopLeft, 0);
  // With no bonos the top game cannot be kept open, so the player ends up at the bottom.
  ExpectView(Cabinet::Bottom);
  game.Tap("GameSwitch");
  game.Wait(0.6);
  EXPECT_TRUE(game.ShowsText("FALTAN BONOS"));
  // The second tap comes while the warning is moving; the text must go on from this height and not
  // start again from below.
  const float height = main()._cambioApuestaText->node().localPosition.y;
  game.Tap("GameSwitch");
  EXPECT_GE(main()._cambioApuestaText->node().localPosition.y, height);
  ExpectView(Cabinet::Bottom);
}

TEST_F(TopGamesTest, RunningOutOfBonosMovesLeftAndThenDown) {
  // The right game takes 2 of the 3 bonos, which leaves 1 for the left game; the spin there uses
  // it up.
  Open(Cabinet::TopRight, 3);
  SpinAtLeastBet("nothing");
  ExpectView(Cabinet::TopLeft);
  SpinAtLeastBet("nothing");
  ExpectView(Cabinet::Bottom);
  ExpectBalanceOfServer();
}

TEST_F(TopGamesTest, FixedWildIsDrawnCountsDownAndSurvivesARestart) {
  Open(Cabinet::TopRight);
  Spin("fixedWild");
  AwaitOffer("Play");
  game.Wait(10);
  EXPECT_TRUE(reels().reelsAreRandom);
  // Stopping the draw is part of the same play, so an empty bank must not prevent it and no second
  // request is sent.
  state().bank = 0;
  Press("Play");
  AwaitIdle();
  EXPECT_EQ(PlaysSent(), 1);
  const int cell = slot::ShownFixedWild()->wildPosition;

  for (const char* left : {"3", "2", "1"}) {
    const Image& marker = *reels()._wildFixSpecialAgentImg;
    EXPECT_TRUE(marker.enabled());
    const Vec2 place = reels().GetTopReelImg(cell, false)->node().worldPosition();
    EXPECT_LT((marker.node().worldPosition() - place).Length(), 1);
    EXPECT_EQ(reels()._wildSpecialAgentRemaining->text(), left);
    Spin("nothing");
    AwaitIdle();
    // Restarts after the first countdown, so the 2 expected next has to survive it.
    if (*left == '3') QuitAndComeBack();
    AwaitIdle();
  }
  EXPECT_FALSE(reels()._wildFixSpecialAgentImg->enabled());
  EXPECT_EQ(reels().WildFixRemaining(false), 0);
}

TEST_F(TopGamesTest, FixedWildMarkerStaysInsideTheReelWindowOnEveryCell) {
  Open(Cabinet::TopLeft);
  for (const bool left : {true, false}) {
    Node& marker = (left ? reels()._wildFixHalvoryImg : reels()._wildFixSpecialAgentImg)->node();
    for (int cell = 0; cell < ReelsManager::kTopCells; ++cell) {
      const Node& figure = reels().GetTopReelImg(cell, left)->node();
      // Puts the marker on each cell in turn, without needing a play that lands there.
      marker.SetWorldPosition(figure.worldPosition());
      const Node& window = figure.GetInParents<Mask>()->node();
      const Rect inside = window.worldTransform().Bounds(window.rect());
      for (const Graphic* part : marker.GetAllInChildren<Graphic>()) {
        const Rect drawn = part->node().worldTransform().Bounds(part->node().rect());
        // A rectangle that equals its overlap with the window lies wholly inside it.
        EXPECT_EQ(drawn.Intersect(inside), drawn) << part->node().name << " on cell " << cell;
      }
    }
  }
}

TEST_F(TopGamesTest, FixedWildTakesTheFigureOfItsLineAndGoesEvenWithAMeterPrize) {
  Open(Cabinet::TopLeft);
  Spin("fixedWild");
  PlayOut();
  const int cell = reels().wildHalvoryPosition;
  Spin("nothing", [=](Reply& reply) {
    // A line through the wild's cell gives that cell its symbol, here 3, both on screen and in the
    // stored result.
    reply["lines"] = {{{"lineNumber", 1}, {"sequence", {cell}}, {"symbol", 3}}};
  });
  AwaitIdle();
  EXPECT_EQ(ShownGrid()[cell], 3);
  EXPECT_EQ(Result().grid[cell], 3);

  // The reply has a meter prize and no fixed wild, so the marker must go even though a prize is
  // being shown.
  Spin("lights", [](Reply& reply) { reply["gameStatus"].erase("fixWild"); });
  PlayOut();
  EXPECT_FALSE(reels()._wildFixHalvoryImg->enabled());
}

TEST_F(TopGamesTest, StoppingAnotherDrawUsesNoSpinOfTheFixedWild) {
  Open(Cabinet::TopLeft);
  Spin("fixedWild");
  PlayOut();
  // Each spin takes one from the 3 left, and the press that stops its draw takes none: first 2,
  // then 1.
  for (const auto& [draw, left] : {std::pair{"progressiveDraw", "2"}, {"minigame", "1"}}) {
    PlayOut();
    Spin(draw);
    Await("the draw", [] { return main()._tiradaTerminada(); });
    Press("Play");
    EXPECT_EQ(reels()._wildHalvoryRemaining->text(), left) << draw;
  }
}

TEST_F(TopGamesTest, ProgressiveDrawShowsItsOwnGridAndThenThePrize) {
  Open(Cabinet::TopLeft);
  Spin("progressiveDraw");
  AwaitOffer("Play");
  // Until the draw is stopped, the screen shows the draw's own grid; the result's grid arrives
  // with the second spin.
  EXPECT_EQ(ShownGrid(), slot::Features().progressive->grid);
  game.Wait(0.5);
  Press("Play");
  Await("the second spin", [] { return reels().reelsAreMoving; });
  EXPECT_NEAR(SecondsUntil([] { return !reels().reelsAreMoving; }), 1.5 + 1.2, 0.1);
  EXPECT_EQ(ShownGrid(), Result().grid);
  PlayOut();
  ExpectBalanceOfServer();
}

}  // namespace
}  // namespace zerrow
