/*
 * Tests the minigame in which four badges show their prizes, are shuffled and are then picked
 * blind. There are two kinds of draw: a free one, where the pick is posted and pays that badge's
 * prize, and a fixed one, where selectedBadge is paid whatever is picked and nothing is posted.
 * Win reaches the scene from the slot, while Stage opens it with a draw written in the test. Odd
 * draws and a restart before the pick are covered too.
 */
#include <algorithm>
#include <set>

#include "minigames/insignias_manager.h"
#include "tests/minigames/minigame_test.h"

namespace zerrow {
namespace {

constexpr char kScene[] = "InsigniasMinigame";

std::string Badge(int index) { return "Badge" + std::to_string(index); }

// Where each badge stands across the table.
std::vector<float> Places() {
  std::vector<float> places;
  // The list keeps the order of the badges' indices while the shuffle moves their nodes, so a
  // change in these places means that a badge has moved.
  for (const SingleItem* item : Scenes::ActiveRoot().GetInChildren<InsigniasManager>()->items) {
    places.push_back(item->node().localPosition.x);
  }
  return places;
}

using BadgesPlayTest = MinigameSoundTest;
INSTANTIATE_TEST_SUITE_P(, BadgesPlayTest, testing::Bool(), MinigameSoundTest::Name);

TEST_P(BadgesPlayTest, AFreePickPostsTheBadgesOwnIndexAndPaysWhatItShowedBeforeTheShuffle) {
  SitAt(Cabinet::TopRight);
  for (int pick = 0; pick < 4; ++pick) {
    Win("theBadgesMinigame", kScene);
    const std::string value = Badge(pick) + "/Value";
    Await("its prize", [&] { return !game.Text(value).empty(); });
    const Winnings shown = PrizeAt(value);
    const std::vector<float> before = Places();
    game.Tap(Badge(pick) + "/Pick");  // too early

    AwaitOffer(Badge(pick) + "/Pick");
    EXPECT_EQ(game.Text(value), "");
    // The badges may only trade places: the same positions must be taken after the shuffle, in
    // whatever order.
    EXPECT_TRUE(std::ranges::is_permutation(Places(), before));
    game.Tap(Badge(pick) + "/Pick");
    // A second touch on another badge, since 3 - pick never equals pick. It must change nothing:
    // one pick is posted below, with the first index.
    game.Tap(Badge(3 - pick) + "/Pick");
    Await("the reveal", [&] { return !game.Text(value).empty(); });
    EXPECT_EQ(PrizeAt(value), shown);

    EXPECT_EQ(Collect(), shown);
    EXPECT_EQ(Picks(), OnePick(R"("chosen":)" + std::to_string(pick)));
    EXPECT_FALSE(IsSounding("badges/loop") || IsSounding("badges/shuffle"));
  }
}

TEST_P(BadgesPlayTest, AFixedPrizeIsOnWhicheverBadgeIsPickedAndNothingIsPosted) {
  SitAt(Cabinet::TopRight);
  for (int pick = 0; pick < 4; ++pick) {
    Win("fixedBadge", kScene);
    const Winnings fixed{.coins = draw().selectedBadge};
    Await("all four prizes", [this] { return !game.Text("Badge3/Value").empty(); });
    // Multisets, because two badges may carry the same prize and each must be counted.
    std::multiset<std::int64_t> shown;
    for (int badge = 0; badge < 4; ++badge) shown.insert(PrizeAt(Badge(badge) + "/Value").coins);
    std::multiset<std::int64_t> drawn(draw().leftBadges.begin(), draw().leftBadges.end());
    drawn.insert(fixed.coins);
    EXPECT_EQ(shown, drawn);

    Press(Badge(pick) + "/Pick");
    Await("the reveal", [&] { return !game.Text(Badge(pick) + "/Value").empty(); });
    // Whichever badge was touched, it must now show the fixed prize, even if it showed another
    // before the shuffle.
    EXPECT_EQ(PrizeAt(Badge(pick) + "/Value"), fixed);
    EXPECT_EQ(Collect(), fixed);
    EXPECT_TRUE(Picks().empty());
  }
}

using BadgesTest = MinigameTest;

TEST_F(BadgesTest, TheShuffleMovesTheBadgesAndIsFasterForAFixedPrize) {
  for (const auto& [draw, moveSeconds] : {std::pair{R"({"leftBadges":[1,2,3,4]})", 0.22},
                                          {R"({"selectedBadge":4,"leftBadges":[1,2,3]})", 0.15}}) {
    Stage(kScene, draw);
    const std::vector<float> before = Places();
    Await("the shuffle", [] { return IsSounding("badges/shuffle"); });
    const uint64_t start = game.frames();
    Await(
        "the first move", [&] { return Places() != before; }, 0.3);
    Await("its end", [] { return !IsSounding("badges/shuffle"); });
    const double seconds = double(game.frames() - start) / HeadlessGame::kFramesPerSecond;
    // Fifteen moves take 3.3 s at 0.22 and 2.25 s at 0.15, far enough apart for the tolerance to
    // tell them from each other.
    EXPECT_NEAR(seconds, 15 * moveSeconds, 0.3);
  }
}

TEST_F(BadgesTest, QuittingBeforeThePickStillPaysABadge) {
  SitAt(Cabinet::TopRight);
  for (const char* outcome : {"theBadgesMinigame", "fixedBadge"}) {
    Win(outcome, kScene);
    game.Restart();
    Enter("Main");
    // A fixed draw can pay just its selectedBadge. With a free one no badge was chosen, so any of
    // the four prizes will do.
    const std::vector<int> prizes =
        draw().selectedBadge != 0 ? std::vector{draw().selectedBadge} : draw().leftBadges;
    EXPECT_GT(std::ranges::count(prizes, Collect().coins), 0) << outcome;
  }
}

TEST_F(BadgesTest, ADrawOfTheWrongSizeIsPlayedAsFarAsItGoes) {
  // The fixed prize takes a badge of its own beside the left ones, and four is the limit: one left
  // gives one badge, six give four. Only the free draws post a pick.
  const struct {
    const char* draw;
    int badges;
    size_t picks;
  } cases[] = {
      {R"({"leftBadges":[500]})", 1, 1},
      {R"({"leftBadges":[1,2,3,4,5,6]})", 4, 1},
      {R"({"selectedBadge":500})", 1, 0},
      {R"({"selectedBadge":500,"leftBadges":[1,2,3,4,5,6]})", 4, 0},
  };
  for (const auto& [draw, badges, picks] : cases) {
    Stage(kScene, draw);
    AwaitOffer("Badge0/Pick");
    // Indices start at 0, so this is the first badge that must not be on offer. The last one that
    // exists is picked next.
    EXPECT_FALSE(game.Control(Badge(badges) + "/Pick")) << draw;
    Press(Badge(badges - 1) + "/Pick");
    AwaitScene("Main");
    EXPECT_EQ(Picks().size(), picks) << draw;
  }
  // A draw with no prize at all leaves nothing to pick, so the minigame is given up.
  Stage(kScene, "{}");
  ExpectAbandoned();
}

}  // namespace
}  // namespace zerrow
