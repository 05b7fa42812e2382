/*
 * Plays the shooting minigame through its on-screen controls, on draws won from the backend and on
 * hand-made ones. A test waits for the one control on offer, then either taps it to shoot or lets
 * it lapse to spare that character. The expected choices and prizes are compared with the
 * counters, the posted pick and the paid balance. A choice is posted as an index into the turn's
 * `badGuys` as drawn, so the tests count characters in that order.
 */
#include <fmt/ranges.h>

#include <set>

#include "minigames/tiroteo_manager.h"
#include "tests/minigames/minigame_test.h"

namespace zerrow {
namespace {

constexpr char kScene[] = "TiroteoMinigame";

// The path of the window whose character can be shot now.
std::string AwaitTarget(HeadlessGame& game) {
  // A wait that times out fails the test, and `at(0)` below then throws instead of reading an
  // empty list.
  EXPECT_TRUE(game.WaitUntil([] { return !OfferedControls().empty(); }));
  const auto offered = OfferedControls();
  EXPECT_EQ(offered.size(), 1u);
  return offered.at(0).node->path();
}

void Spare(HeadlessGame& game, int characters) {
  for (int i = 0; i < characters; ++i) {
    AwaitTarget(game);
    // Without this second wait the next round would find the same character still on offer and
    // count it twice.
    game.WaitUntil([] { return OfferedControls().empty(); });
  }
}

using CrossFirePlayTest = MinigameSoundTest;
INSTANTIATE_TEST_SUITE_P(, CrossFirePlayTest, testing::Bool(), MinigameSoundTest::Name);

TEST_P(CrossFirePlayTest, PaysWhatItsCounterShowed) {
  SitAt(Cabinet::TopRight);
  Win("crossFireMinigame", kScene);
  const auto turns = json::Read<std::vector<TiroteoTurn>>(draw().turns.text).value();
  std::vector<int> chosen;
  std::int64_t prizes = 0;
  for (const TiroteoTurn& turn : turns) {
    // The size is read before the element is added, so the indexes run 0, 2, 4, 1, 3 and then
    // repeat. Turns thus end at different depths, with `index` characters spared before the shot.
    const int index = chosen.emplace_back(2 * std::ssize(chosen) % 5);
    prizes += turn.badGuys[index].prize;
    Spare(game, index);
    const std::string window = AwaitTarget(game);
    game.Tap(window);
    game.Tap(window);  // during the shot
  }
  Await("the end", [this] { return game.ShowsText("¡NO HAY MAS BALAS!"); });
  EXPECT_GT(prizes, 0);
  EXPECT_EQ(NumberAt("Coins/Value"), prizes);
  EXPECT_EQ(Collect(), Winnings{.coins = prizes});
  EXPECT_EQ(Picks(), OnePick(fmt::format(R"("chosen":[{}])", fmt::join(chosen, ","))));
  EXPECT_FALSE(IsSounding("crossfire/loop"));
}

using CrossFireTest = MinigameTest;

TEST_F(CrossFireTest, AnIdleTurnRunsTheDialOutAndShootsTheFifthCharacter) {
  // The fifth character is index 4: id 3, worth 2500. The first and the sixth carry odd prizes, 1
  // and 9, so paying the wrong one would show in the total.
  Stage(kScene, R"({"charactersValue":{"0":1000,"3":2500},"turns":[{"badGuys":[
      {"id":0,"prize":1},{"id":4},{"id":5},{"id":6},{"id":3,"prize":2500},{"id":1,"prize":9}]}]})");
  const auto& manager = InScene<TiroteoManager>();
  EXPECT_EQ(game.Text("Reward3/Value"), "2,5K");

  Spare(game, 3);
  EXPECT_FALSE(IsSounding("crossfire/tick"));
  Await("the first tick", [] { return IsSounding("crossfire/tick"); });
  EXPECT_FLOAT_EQ(manager._cronoFillingBg->fillAmount, 0.7f);
  // These are the fourth and fifth characters. Nobody is tapped, and the dial must be full when
  // the fifth one goes.
  Spare(game, 2);
  EXPECT_TRUE(IsSounding("crossfire/time_up"));
  EXPECT_FLOAT_EQ(manager._cronoFillingBg->fillAmount, 1);

  Await(
      "the reward to blink", [this] { return game.Text("Reward3/Value").empty(); }, 1);
  Await("the dial's reset", [&] { return manager._cronoFillingBg->fillAmount == 0; });
  EXPECT_EQ(game.Text("Coins/Value"), "2.500");
  EXPECT_EQ(game.Text("Bullets/Value"), "");
  AwaitScene("Main");
  EXPECT_EQ(Picks(), OnePick(R"("chosen":[4])"));
}

TEST_F(CrossFireTest, EachCharacterStandsInTheOfferedWindowWhichIsNeverTheLastOne) {
  const std::vector<std::string> turns(12, R"({"badGuys":[{"id":2},{"id":6}]})");
  Stage(kScene, fmt::format(R"({{"turns":[{}]}})", fmt::join(turns, ",")));
  const auto& manager = InScene<TiroteoManager>();
  std::string last;
  // Twelve turns of two characters make 24 appearances, ids 2 and 6 by turns. `last` is carried
  // from one turn to the next, so the window has to change there too; it starts empty, which no
  // path equals.
  for (std::size_t shown = 0; shown < 2 * turns.size(); ++shown) {
    const std::string path = AwaitTarget(game);
    EXPECT_NE(path, std::exchange(last, path));
    // Takes the window's number from the last character of the path, so it holds for one-digit
    // numbers.
    const int window = path.back() - '0';
    const Image& character = *manager.positions[window];
    EXPECT_TRUE(character.enabled());
    EXPECT_EQ(character.sprite, manager.badGuysAnim[shown % 2 ? 6 : 2].spritesSpawning.back());
    EXPECT_EQ(manager.positionWindow[window]->sprite, manager.windowsAnim[window].sprites.back());
    const Vec2 centre = manager.positionButtons[window]->node().worldPosition();
    EXPECT_LT((character.node().worldPosition() - centre).Length(), 40);
    Spare(game, 1);
  }
}

TEST_F(CrossFireTest, UnknownCharactersAreLeftOutAndAShortTurnEndsOnItsLast) {
  // Ids 7 and -1 are dropped from the first turn, so its first target is index 2, worth 200. The
  // second turn is left idle and ends on index 1, worth 30, because id 99 is dropped. That gives
  // 230, and the pick keeps the draw's own indexes.
  Stage(kScene, R"({"charactersValue":{"-1":5,"9":5},"turns":[
      {"badGuys":[{"id":7,"prize":1},{"id":-1,"prize":1},{"id":1,"prize":200},{"id":2}]},
      {"badGuys":[{"id":4},{"id":0,"prize":30},{"id":99,"prize":1}]}]})");
  game.Tap(AwaitTarget(game));
  Await("both prizes", [this] { return game.Text("Coins/Value") == "230"; });
  AwaitScene("Main");
  EXPECT_EQ(Picks(), OnePick(R"("chosen":[2,1])"));
}

// Left after a shot, the game is settled as if one character had been hit in every turn.
TEST_F(CrossFireTest, QuittingInMidGameLosesNoPrize) {
  SitAt(Cabinet::TopRight);
  Win("crossFireMinigame", kScene);
  const auto turns = json::Read<std::vector<TiroteoTurn>>(draw().turns.text).value();
  game.Tap(AwaitTarget(game));
  // The counter leaves its starting number once the shot is taken from it, so the restart falls
  // after the first turn was decided.
  game.WaitUntil([&] { return game.Text("Bullets/Value") != std::to_string(turns.size()); });
  game.Restart();
  Enter("Main");

  // Collects the totals reachable with one target per turn. Prizes {1, 2} followed by {10} turn
  // {0} into {1, 2} and then {11, 12}. Equal sums merge in the set, which limits its growth.
  std::set<std::int64_t> totals{0};
  for (const TiroteoTurn& turn : turns) {
    std::set<std::int64_t> next;
    for (const std::int64_t total : totals) {
      for (const BadGuy& target : turn.badGuys) next.insert(total + target.prize);
    }
    totals = std::move(next);
  }
  const Winnings paid = Collect();
  EXPECT_TRUE(totals.contains(paid.coins)) << paid.coins;
  EXPECT_GT(paid.coins, 0);
  EXPECT_EQ(paid.bonos, 0);
}

TEST_F(CrossFireTest, AnUnplayableDrawGoesBackToTheSlot) {
  // The last draw has a playable first turn, but the second holds nobody except an unknown
  // character, and that is enough to refuse the whole draw.
  for (const char* draw : {R"({"turns":[]})", R"({"turns":[[{"id":1}]]})",
                           R"({"turns":[{"badGuys":[{"id":1}]},{"badGuys":[{"id":8}]}]})"}) {
    SCOPED_TRACE(draw);
    Stage(kScene, draw);
    ExpectAbandoned();
  }
}

}  // namespace
}  // namespace zerrow
