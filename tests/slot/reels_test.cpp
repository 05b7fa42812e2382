/*
 * Calls the reel drawing directly, without a spin, and reads back which images are lit, enlarged
 * or changed. Image indices differ from the server's cell numbers, so much of what is checked is
 * the mapping between the two. The blink and draw methods run as routines over many frames; a test
 * keeps the handle to know when one has ended and then looks for anything left lit.
 */
#include <gmock/gmock.h>

#include "tests/slot/slot_test.h"

namespace zerrow {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

class ReelsTest : public SlotTest {
 protected:
  static std::vector<int> ShownMarks() {
    std::vector<int> shown;
    for (int i = 0; i < std::ssize(reels()._bottomReelBatImg); ++i) {
      if (reels()._bottomReelBatImg[i]->enabled()) shown.push_back(i);
    }
    return shown;
  }

  // Walks up from index 0 until imageAt gives null, so the function passed in must do so past its
  // last image. A scale above 1 marks an image that is blinking.
  static std::vector<int> Enlarged(const std::function<const Image*(int)>& imageAt) {
    std::vector<int> found;
    for (int i = 0; imageAt(i); ++i) {
      if (imageAt(i)->node().localScale.x > 1) found.push_back(i);
    }
    return found;
  }
  static std::vector<int> EnlargedBottom() {
    return Enlarged([](int i) { return reels().GetBottomReelImg(i); });
  }
  static std::vector<int> EnlargedTop() {
    return Enlarged([](int i) { return reels().GetTopReelImg(i, state().cameraIsTopLeft); });
  }

  // Runs the chase light over a grid, stops it after a while and gives the cell it lands on.
  int ChaseLandsOn(std::vector<int> grid, double stopAfter) {
    // The routine reads its grid and won symbol from here, so they are set before it starts.
    slot::Features().progressive = Progressive{.grid = std::move(grid), .wonSymbol = 1};
    const RoutineHandle draw = reels().StartRoutine(reels().ProgresivoSorteo());
    game.Wait(stopAfter);
    // Has the effect of the player's stop; the light then settles on a cell, which is read before
    // the draw ends and the image shrinks again.
    reels().reelsAreRandom = false;
    Await(
        "the light to land", [] { return !EnlargedTop().empty(); }, 4);
    const int cell = EnlargedTop().front();
    Await(
        "the draw to end", [&] { return !draw.IsRunning(); }, 2.5);
    return cell;
  }
};

TEST_F(ReelsTest, GridsAreLaidByTheirLengthAndSpareHeldReels) {
  Open();
  const std::vector first{1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 1};
  reels().SetFigures(first, false, true);
  EXPECT_EQ(ShownGrid(), first);

  // Thirteen cells fit no layout, so the reels stay as they were.
  reels().SetFigures(std::vector(13, 2), false, true);
  EXPECT_EQ(ShownGrid(), first);

  // With reel 1 held, a grid of 12 leaves its 5, 6, 7, 8 in place. Passing true as the second
  // argument overrides the hold, and so does a full grid of 24, eight cells to a reel.
  state().selectedRetentions = {0, 1, 0};
  reels().SetFigures(std::vector(12, 2), false, true);
  EXPECT_THAT(ShownGrid(), ElementsAre(2, 2, 2, 2, 5, 6, 7, 8, 2, 2, 2, 2));
  reels().SetFigures(std::vector(12, 3), true, true);
  EXPECT_THAT(ShownGrid(), Each(3));
  reels().SetFigures(std::vector(24, 4), false, true);
  EXPECT_THAT(ShownGrid(), Each(4));

  reels().SetFigures(std::vector(24, 9), false, true);
  EXPECT_FALSE(reels().GetBottomReelImg(6)->sprite) << "9 is no figure";
}

// In NORMAL a reel has four numbered cells, so cell 4 is overlay 13; in ADVANCES it has eight, so
// cell 8 is overlay 9. Numbers outside the grid are skipped, and lists without any cell leave the
// earlier marks standing.
TEST_F(ReelsTest, MarksFollowTheNumberingOfTheirGrid) {
  Open();
  const struct {
    StatusType status;
    BatteryCells marks;
    std::vector<int> overlays;
  } cases[] = {
      {NORMAL, {{0, 3, 4}, {7, 8, 11}}, {4, 7, 13, 16, 22, 25}},
      {NORMAL, {{}, {}}, {4, 7, 13, 16, 22, 25}},
      {NORMAL, {{2, -9}}, {6}},
      {NORMAL, {{3}, {13, INT32_MAX, 0}}, {4, 7}},
      {ADVANCES, {{0, 7, 8}, {16, 23}}, {0, 7, 9, 18, 25}},
      {ADVANCES, {{-1, 6, 24, INT32_MAX}}, {6}},
  };
  for (const auto& [status, marks, overlays] : cases) {
    state().status = status;
    reels().SetImprovements(marks);
    EXPECT_EQ(ShownMarks(), overlays) << testing::PrintToString(marks);
  }
}

TEST_F(ReelsTest, BottomBlinkFollowsTheNudgesAndEndsUnlit) {
  Open();
  state().oldStatus = ADVANCES;
  // Two nudges on reel 0 and one on reel 2 shift the middle line from images 6, 14 and 22 to 4, 14
  // and 21. The cells 99 and -1 light nothing.
  state().selectedAdvances = {2, 0, 1};
  const int figure = FigureOf(reels().GetBottomReelImg(4));

  const RoutineHandle blink = reels().StartRoutine(reels().FiguresBlinkLine({1, 4, 7, 99, -1}));
  EXPECT_THAT(EnlargedBottom(), ElementsAre(4, 14, 21));
  EXPECT_TRUE(reels().GetBottomReelImg(4)->sprite.name().ends_with("-blink"));
  EXPECT_NEAR(SecondsUntil([&] { return !blink.IsRunning(); }), 2.1, 0.05);
  EXPECT_THAT(EnlargedBottom(), IsEmpty());
  EXPECT_EQ(FigureOf(reels().GetBottomReelImg(4)), figure);

  reels().StartRoutine(reels().ArrayProgressivesBlink({1, 4, 7}));
  EXPECT_THAT(Enlarged([](int i) { return i < 27 ? reels()._bottomReelBatImg[i] : nullptr; }),
              ElementsAre(4, 15, 23));
}

TEST_F(ReelsTest, FiveLinesBlinkEachCellOnceAndKeepTheFigures) {
  Open(Cabinet::TopRight);
  const std::vector<int> before = ShownGrid();
  const RoutineHandle blink = reels().StartRoutine(
      reels().ArrayFiguresBlink({1, 4, 7, 0, 3, 6, 0, 4, 8, 2, 4, 6, 2, 5, 8}));
  // The five lines name 15 cells, but only 9 different ones.
  EXPECT_EQ(EnlargedTop().size(), 9u);
  Await("the blink to end", [&] { return !blink.IsRunning(); });
  // ShownGrid gives 0 for a blinking sprite, so a figure left in that form would show up here.
  EXPECT_EQ(ShownGrid(), before);
}

TEST_F(ReelsTest, TopLinesLightInTurnAndTheirNumbersAddUp) {
  Open(Cabinet::TopLeft);
  const auto lit = [](const std::vector<Image*>& images) {
    std::string text;
    for (const Image* image : images) text += image->enabled() ? '#' : '.';
    return text;
  };
  const RoutineHandle blink = reels().StartRoutine(
      reels().TopFiguresBlink({{2, {0, 3, 6}}, {4, {0, 4, 8}}, {77, {50}}, {INT32_MIN, {}}}));
  // A shadow covers what is not on the line: cells 0, 3 and 6 are clear. The next line moves the
  // shadows, while the number of the first stays lit beside its own.
  EXPECT_EQ(lit(reels()._topLeftReelShadow), ".##.##.##");
  EXPECT_EQ(lit(reels()._topLeftNums), ".#...");
  game.Wait(2.2);
  EXPECT_EQ(lit(reels()._topLeftReelShadow), ".###.###.");
  EXPECT_EQ(lit(reels()._topLeftNums), ".#.#.");
  Await("the lines to end", [&] { return !blink.IsRunning(); });
  EXPECT_EQ(lit(reels()._topLeftReelShadow), ".........");
  EXPECT_EQ(lit(reels()._topLeftNums), ".....");
}

TEST_F(ReelsTest, ChaseLightLandsOnTheWonFigureOrAnywhereWithoutIt) {
  Open(Cabinet::TopLeft);
  for (const int cell : {0, 1, 2, 3, 5, 6, 7, 8}) {
    std::vector grid(9, 2);
    grid[cell] = 1;
    EXPECT_EQ(ChaseLandsOn(grid, 0.3), cell);
  }
  // The centre cell is not on the path of the light, so a won figure there cannot be reached and
  // the light settles elsewhere.
  EXPECT_NE(ChaseLandsOn({2, 2, 2, 2, 1, 2, 2, 2, 2}, 0.1), 4);
  ChaseLandsOn({}, 0.1);
}

}  // namespace
}  // namespace zerrow
