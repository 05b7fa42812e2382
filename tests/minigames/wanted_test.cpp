/*
 * Checks the wanted-gang minigame, where a highlight runs over the members still free and Stop
 * catches the one the draw has chosen. Arrests are kept per bet in the game's own record and carry
 * over from one visit to the next; catching member 0, the boss, ends the gang. `Arrested` reads
 * that record and `Shown` reads the images on screen, so the tests can compare the two. Nothing is
 * posted for the catch.
 */
#include <set>

#include "minigames/se_busca_manager.h"
#include "tests/minigames/minigame_test.h"

namespace zerrow {
namespace {

constexpr char kScene[] = "SeBuscaMinigame";
constexpr char kBossEscaped[] = "¡EL JEFE ESCAPÓ!";
constexpr char kGangFinished[] = "¡FIN DE LA BANDA!";

std::vector<GangPrize>& Gang() {
  GameManager& hub = GameManager::instance();
  // Returns the live list for the current bet, so writing to it changes the game. Both `value` and
  // `at` throw when there is no record or no entry for that bet.
  return hub.wantedMinigameStatus.value().gangPrizes.at(hub.gameStatus.bet);
}

std::set<int> Arrested() {
  std::set<int> members;
  for (int member = 0; member < std::ssize(Gang()); ++member) {
    if (Gang()[member].isArrested) members.insert(member);
  }
  return members;
}

std::set<int> Shown(const std::vector<Image*>& images) {
  std::set<int> members;
  for (int member = 0; member < std::ssize(images); ++member) {
    if (images[member]->isActiveAndEnabled()) members.insert(member);
  }
  return members;
}

using WantedPlayTest = MinigameSoundTest;
INSTANTIATE_TEST_SUITE_P(, WantedPlayTest, testing::Bool(), MinigameSoundTest::Name);

TEST_P(WantedPlayTest, PaysThePosterOfEachMemberCaughtUntilTheBossEndsTheGang) {
  SitAt(Cabinet::TopRight);
  std::set<int> jailed;
  for (const char* outcome : {"wantedMinigame", "wantedMinigame", "wantedMinigame", "wantedBoss"}) {
    Win(outcome, kScene);
    const int caught = draw().chosen;
    // Copied before Stop, as the game changes the record afterwards and starts it anew once the
    // boss is caught.
    const GangPrize prize = Gang().at(caught);
    const auto& manager = InScene<SeBuscaManager>();
    Press("Stop");
    game.Tap("Stop");
    const std::int64_t poster = NumberAt("Poster" + std::to_string(caught) + "/Reward/Value");
    Await("the banner", [&] { return game.ShowsText(caught == 0 ? kGangFinished : kBossEscaped); });

    jailed.insert(caught);
    EXPECT_EQ(Shown(manager.evilManCaptured), jailed);
    EXPECT_EQ(Collect(),
              prize.type == 1 ? Winnings{.bonos = poster} : Winnings{.coins = poster * 1000});
    // `jailed` is kept across the rounds, as the record is. After the boss no arrest may be left
    // in it.
    if (caught == 0) jailed.clear();
    EXPECT_EQ(Arrested(), jailed);
    EXPECT_TRUE(Picks().empty());
    EXPECT_FALSE(IsSounding("wanted/loop"));
  }
}

class WantedTest : public MinigameTest {
 protected:
  void StageGang(int members, const std::set<int>& arrested, int chosen) {
    // Done here and not left to `Stage`, which would go home after the record had been written.
    // `Gang` and the bet are needed before that call.
    if (game.frames() == 0) GoHome();
    hub().wantedMinigameStatus = {.gangPrizes = {{state().bet, std::vector<GangPrize>(members)}}};
    for (const int member : arrested) Gang()[member].isArrested = true;
    Stage(kScene, R"({"chosen":)" + std::to_string(chosen) + "}");
  }

  std::set<int> HighlightedOver(double seconds) {
    std::set<int> members;
    game.WaitUntil(
        [&] {
          members.merge(Shown(InScene<SeBuscaManager>().evilManOutlines));
          // Never satisfied, so the wait lasts the full time and gathers the members outlined at
          // each check.
          return false;
        },
        seconds);
    return members;
  }
};

TEST_F(WantedTest, TheHighlightVisitsOnlyFreeMembersAndTheCatchIsRecordedAtOnce) {
  // Member 1 is already in jail and must be passed over, though still on display. After Stop the
  // highlight stays on 3, and the record holds both arrests while the banner is up, before the
  // slot returns.
  StageGang(4, {1}, 3);
  EXPECT_EQ(Shown(InScene<SeBuscaManager>().evilManItems), (std::set{0, 1, 2, 3}));
  EXPECT_EQ(HighlightedOver(10), (std::set{0, 2, 3}));
  Press("Stop");
  EXPECT_EQ(HighlightedOver(1), std::set{3});
  Await("the banner", [this] { return game.ShowsText(kBossEscaped); });
  EXPECT_EQ(Arrested(), (std::set{1, 3}));
}

TEST_F(WantedTest, CatchingTheBossLeavesTheRecordAloneAndPausesWhileMuted) {
  // Has to precede `StageGang`, which runs the first frames.
  SetMuted(true);
  StageGang(5, {}, 0);
  Press("Stop");
  Await("the banner", [this] { return game.ShowsText(kGangFinished); });
  // With the sound off the banner still stays for about two seconds: no loading yet after 1.9, and
  // the slot within one more.
  game.Wait(1.9);
  EXPECT_TRUE(Arrested().empty());
  EXPECT_FALSE(Scenes::IsLoading());
  Await(
      "the slot", [] { return Scenes::ActiveName() == "Main"; }, 1);
}

TEST_F(WantedTest, WithEveryoneArrestedTheHighlightRestsAndStopStillEndsTheGame) {
  StageGang(5, {0, 1, 2, 3, 4}, 2);
  // A single member over three seconds means that the highlight does not move when nobody is free
  // to visit.
  EXPECT_EQ(HighlightedOver(3).size(), 1u);
  Press("Stop");
  AwaitScene("Main");
}

TEST_F(WantedTest, QuittingBeforeStopStillPaysTheCatch) {
  SitAt(Cabinet::TopRight);
  Win("wantedBoss", kScene);
  // The boss is the first member. The reward is read before the restart, while the record still
  // belongs to this win.
  const int reward = Gang().front().value;
  game.Restart();
  Enter("Main");
  EXPECT_EQ(Collect(), Winnings{.coins = reward});
}

TEST_F(WantedTest, AnUnplayableDrawGoesBackToTheSlot) {
  // In turn: an empty gang, an index just past the end, a negative index, and index 7, which is
  // refused although the record has nine members.
  for (const auto& [members, chosen] : {std::pair{0, 0}, {3, 3}, {5, -1}, {9, 7}}) {
    StageGang(members, {}, chosen);
    ExpectAbandoned();
  }
  // No record at all, then a record without an entry for the current bet. `StageGang` would create
  // one, so `Stage` is called directly.
  for (const auto& record : {std::optional<WantedMinigame>(), {WantedMinigame()}}) {
    hub().wantedMinigameStatus = record;
    Stage(kScene, R"({"chosen":1})");
    ExpectAbandoned();
  }
}

}  // namespace
}  // namespace zerrow
