/*
 * Checks the minigame in which a highlight runs over a box of donuts until Stop is pressed and one
 * donut is paid. Won draws are compared with the posted pick and the backend's balance, staged
 * ones with what the scene shows. The tests read the highlight straight from the manager's items
 * and the prizes from the text and icon on each donut. Those readings have to be taken while the
 * box is open, before the scene is left.
 */
#include <algorithm>

#include "minigames/durozi_roscas_manager.h"
#include "tests/minigames/minigame_test.h"

namespace zerrow {
namespace {

constexpr char kScene[] = "DuroziRoscasMinigame";

std::string Donut(int index) { return "Donut" + std::to_string(index); }

// -1 when none is.
int Highlighted() {
  // Searches the active scene afresh on each call, so it stays valid across scene changes but
  // needs the donut scene to be the active one. When several items are lit, the lowest index wins.
  const auto& items = Scenes::ActiveRoot().GetInChildren<DuroziRoscasManager>()->items;
  const auto lit = std::ranges::find_if(
      items, [](const SingleItem* item) { return item->sprite->isActiveAndEnabled(); });
  return lit == items.end() ? -1 : static_cast<int>(lit - items.begin());
}

// A donut of 5000 coins for each type.
std::string DrawOf(const std::vector<int>& types) {
  std::vector<Suspect> turns;
  for (const int type : types) turns.push_back({.chosen = 5000, .type = type});
  return R"({"turns":)" + json::Write(turns) + "}";
}

using DonutsPlayTest = MinigameSoundTest;
INSTANTIATE_TEST_SUITE_P(, DonutsPlayTest, testing::Bool(), MinigameSoundTest::Name);

TEST_P(DonutsPlayTest, PostsTheHighlightedDonutOnceAndPaysItsPrize) {
  SitAt(Cabinet::Bottom);
  for (int round = 0; round < 6; ++round) {
    // Prizes are read before `Collect`, which waits for the slot and so outlives this scene. Of
    // the three taps on Stop one may count: `OnePick` compares the whole list of posts, so a
    // second post would fail the test.
    Win("donutMinigame", kScene);
    game.Tap("Stop");  // the box is still closed
    Press("Stop");
    game.Tap("Stop");
    Await("the blink", [] { return Highlighted() >= 0; });
    const int pick = Highlighted();
    const Winnings shown = PrizeAt(Donut(pick) + "/Value", Donut(pick) + "/Icon");

    EXPECT_EQ(Collect(), shown);
    EXPECT_EQ(Picks(), OnePick(R"("turn":)" + std::to_string(pick)));
    EXPECT_FALSE(IsSounding("donuts/loop"));
  }
}

TEST_P(DonutsPlayTest, BlinksSevenTimesWhileMutedOrElseForAsLongAsTheVoice) {
  Stage(kScene, DrawOf({0, 0, 0}));
  auto& manager = InScene<DuroziRoscasManager>();
  // The clip has to be swapped before Stop is pressed, since its length sets the number of blinks
  // when the sound is on.
  manager._ac_v_Mmmm = AudioClip::Load("parade/time_up");  // three blinks long
  Press("Stop");
  int blinks = 0;
  // Starting as lit makes a dark first frame count as the end of a blink.
  bool wasLit = true;
  Await("the box to close", [&] {
    // Checked before the highlight is read, so that the box closing does not add a blink of its
    // own.
    if (!manager.itemsContainer->activeSelf()) return true;
    const bool lit = Highlighted() >= 0;
    // `exchange` yields the previous state, so this adds 1 on a frame that went from lit to dark
    // and 0 on the others.
    blinks += std::exchange(wasLit, lit) && !lit;
    return false;
  });
  EXPECT_EQ(blinks, GetParam() ? 7 : 3);
}

using DonutsTest = MinigameTest;

TEST_F(DonutsTest, EachTypeShowsItsPrizeAndMarkOnceTheBoxIsOpen) {
  Stage(kScene, DrawOf({0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(game.Text("Donut0/Value"), "");
  Await("the open box", [] { return Highlighted() >= 0; });

  const Winnings coins{.coins = 5000};
  const Winnings bonos{.bonos = 5000 / state().minBet()};
  // The position in this table is the donut's type: prize first, then the name of the mark's
  // sprite, or an empty name when the mark is disabled. Types 1, 4 and 5 are paid in bonos, which
  // is the 5000 coins divided by the minimum bet.
  const std::pair<Winnings, std::string> expected[] = {{coins, ""},       {bonos, ""},
                                                       {coins, "pisada"}, {coins, "huella"},
                                                       {bonos, "pisada"}, {bonos, "huella"}};
  for (int type = 0; type < std::ssize(expected); ++type) {
    const Image& mark = *InScene<DuroziRoscasManager>().itemsPrint[type];
    EXPECT_EQ(std::pair(PrizeAt(Donut(type) + "/Value", Donut(type) + "/Icon"),
                        mark.enabled() ? mark.sprite.name() : ""),
              expected[type]);
  }
}

TEST_F(DonutsTest, WhileThePickBlinksItsPrizeAloneStandsOut) {
  // Six different prizes make a donut's text unique, so the plate can match no donut but the
  // picked one.
  Stage(kScene, R"({"turns":[{"chosen":1000},{"chosen":2000},{"chosen":3000},{"chosen":4000},
                             {"chosen":5000},{"chosen":6000}]})");
  Press("Stop");
  Await("the blink", [] { return Highlighted() >= 0; });
  const int pick = Highlighted();

  std::string dimmed;
  for (int donut = 0; donut < 6; ++donut) {
    const Node* dim = Scenes::ActiveRoot().Find(Donut(donut) + "/Dim");
    dimmed += dim && dim->Get<Image>()->isActiveAndEnabled() ? '#' : '.';
  }
  // With pick 2 the expected string is "##.###": one character per donut, a dot for the one left
  // bright.
  EXPECT_EQ(dimmed, std::string(6, '#').replace(pick, 1, "."));
  EXPECT_EQ(game.Text("Pick/Plate/Value"), game.Text(Donut(pick) + "/Value"));
  const auto pickAt = game.Locate("Pick/Plate/Value");
  ASSERT_TRUE(pickAt);
  EXPECT_LT((*pickAt - *game.Locate(Donut(pick) + "/Value")).Length(), 30);
}

TEST_F(DonutsTest, QuittingBeforeStopStillPaysADonut) {
  SitAt(Cabinet::Bottom);
  Win("donutMinigame", kScene);
  Await("the open box", [] { return Highlighted() >= 0; });
  // Stop is never pressed, so the test can't know which donut will be paid and accepts any of the
  // six read here.
  std::vector<Winnings> prizes;
  for (int i = 0; i < 6; ++i) prizes.push_back(PrizeAt(Donut(i) + "/Value", Donut(i) + "/Icon"));
  game.Restart();
  Enter("Main");
  EXPECT_GT(std::ranges::count(prizes, Collect()), 0);
}

TEST_F(DonutsTest, ADrawOfTheWrongSizeIsPlayedAsFarAsItGoes) {
  for (const int donuts : {1, 2, 9}) {
    // Type 7 lies outside the six known types and must not stop the game either.
    Stage(kScene, DrawOf(std::vector<int>(donuts, 7)));
    int farthest = -1;
    // Ten times sixty frames let the highlight run on, and the highest index it reaches tells how
    // many donuts take part: 1 gives 0, 2 gives 1, and 9 is cut to six and gives 5.
    for (int frame = 0; frame < 600; ++frame, game.Step()) {
      farthest = std::max(farthest, Highlighted());
    }
    EXPECT_EQ(farthest, std::min(donuts, 6) - 1);
    Press("Stop");
    AwaitScene("Main");
    EXPECT_EQ(Picks().size(), 1u);
  }
  // `turns` is kept as raw JSON text in the draw, so even a string there gets through `Stage` and
  // is left for the scene to refuse.
  for (const char* draw : {"{}", R"({"turns":[]})", R"({"turns":"none"})"}) {
    Stage(kScene, draw);
    ExpectAbandoned();
  }
}

}  // namespace
}  // namespace zerrow
