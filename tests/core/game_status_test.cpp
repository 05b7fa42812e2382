/*
 * Checks the rules that GameState and GameManager derive from a play's result, without sending the
 * play: tests write the result as JSON, set fields of the state, call one method and read the
 * outcome. The hub is loaded first because bets, minimum bet and preferences come from it. The
 * amounts hang together: bonos are counted in minimum bets, so a bet of 1000 costs four where a
 * minimum one costs one, and twice that in the top right game.
 */
#include <fmt/core.h>

#include "tests/core/core_test.h"

namespace zerrow {
namespace {

// The minimum bet is 250; the default one is 500, or 1000 while there is a mission.
class PlayState : public CoreTest {
 protected:
  void SetUp() override {
    GoHome();
    state().bet = 1000;
  }
};

TEST_F(PlayState, FeaturesRankInAFixedOrder) {
  // All five features are present at first, and each step removes the one that won, so the
  // statuses appear in rank order. The steps also show three ways for a feature to drop out: a
  // finished minigame, an empty play id and a missing object.
  SetResult(R"({"minigame":{"minigameId":"m"},"gameStatus":{"retentions":{"playId":"r"},
      "advances":{"playId":"a"},"upOrBonus":{"playId":"u"},"doubleOrBonus":{"playId":"d"}}})");
  const auto derive = [] {
    state().UpdateStatus();
    return state().status;
  };
  PlayResultStatus& features = state().slotPlayResult.gameStatus;
  EXPECT_EQ(derive(), GameStatus::MINIGAME);
  state().slotPlayResult.minigame->minigameFinished = true;
  EXPECT_EQ(derive(), GameStatus::ADVANCES);
  features.advances->playId = "";
  EXPECT_EQ(derive(), GameStatus::DOUBLE_OR_BONUS);
  features.doubleOrBonus.reset();
  EXPECT_EQ(derive(), GameStatus::RETENTIONS);
  features.retentions.reset();
  EXPECT_EQ(derive(), GameStatus::UP_OR_BONUS);
  features.upOrBonus.reset();
  EXPECT_EQ(derive(), GameStatus::NORMAL);
  // Each update moves the former status here, so it holds the one before NORMAL.
  EXPECT_EQ(state().oldStatus, GameStatus::UP_OR_BONUS);
}

TEST_F(PlayState, BonosBeyondThirtyTwoBitsAreTheSameAtStartAndAfterAPlay) {
  // 4294967301, which cut to 32 bits would be 5. The total in the JSON is that times the minimum
  // bet, as bonos are the total divided by it.
  constexpr std::int64_t kBonos = (std::int64_t{1} << 32) + 5;
  SetResult(fmt::format(R"({{"credits":5,"gameStatus":{{"bonus":{{"total":{}}}}}}})",
                        kBonos * state().minBet()));
  state().TakeBonosFromResult();
  EXPECT_EQ(state().bonos, kBonos);
  // Cleared so that the second way of computing the value cannot pass on the first one's result.
  state().bonos = 0;
  state().UpdateMarqueeValues();
  EXPECT_EQ(state().bonos, kBonos);
}

TEST_F(PlayState, QueriesTurnAtTheirThresholds) {
  // `no` lies just short of the threshold and `yes` on or past it: 249 won is less than one
  // minimum bet, 250 is one. The batteries row relies on the bet of 1000 from SetUp, which is the
  // key it looks for.
  const struct {
    bool (GameManager::*query)() const;
    const char* no;
    const char* yes;
  } cases[] = {
      {&GameManager::HasWonBonus, R"("bonus":{"won":249})", R"("bonus":{"won":250})"},
      {&GameManager::HasBalas, R"("accumulator":{"won":1})", R"("accumulator":{"total":1})"},
      {&GameManager::HasWonBalas, R"("accumulator":{"total":1})", R"("accumulator":{"won":1})"},
      {&GameManager::HasWonProgressive, R"("multipleProgressives":{"won":{"key":1}})",
       R"("multipleProgressives":{"won":{"value":[]}})"},
      {&GameManager::HasWonProgressivePrize, R"("progressive":{"total":2,"won":2})",
       R"("progressive":{"total":2,"won":3})"},
      {&GameManager::HasBatteriesProgressiveInBet,
       R"("multipleProgressives":{"counters":{"0":[]}})",
       R"("multipleProgressives":{"counters":{"1000":[]}})"},
      {&GameManager::HasTopProgressiveRight, R"("multipleProgressives":{"counters":{"0":[]}})",
       R"("multipleProgressives":{"counters":{"1":[]}})"},
      {&GameManager::HasFixWildHalvory, R"("fixWild":{"zerrowhalvory":{"spinsRemaining":0}})",
       R"("fixWild":{"zerrowhalvory":{"spinsRemaining":1}})"},
      {&GameManager::HasFixWildSpecialAgent, R"("fixWild":{"zerrowhalvory":{"spinsRemaining":1}})",
       R"("fixWild":{"zerrowSpecialAgent":{"spinsRemaining":1}})"},
  };
  for (const auto& [query, no, yes] : cases) {
    // The empty text leaves the feature out altogether, which must answer false as well.
    for (const char* features : {"", no, yes}) {
      SetResult(std::string(R"({"gameStatus":{)") + features + "}}");
      // Compares pointers, not text; that works because the inner list copies the row's own
      // pointers.
      EXPECT_EQ((hub().*query)(), features == yes) << features;
    }
  }
}

TEST_F(PlayState, ChargesEachGameItsCostAndSettlesFromTheResult) {
  // Three charges of 1000 bring the bank from 5000 to 2000. Bonos are untouched in the bottom
  // game, then cost 4 in the top left one and 8 in the top right one: 20, 16, 8.
  state().bank = 5000;
  state().bonos = 20;
  state().ChargeBetAfterPlay();
  EXPECT_EQ(state().bonos, 20);
  state().cameraIsDown = false;
  state().ChargeBetAfterPlay();
  EXPECT_EQ(state().bonos, 16);
  state().cameraIsTopLeft = false;
  state().ChargeBetAfterPlay();
  EXPECT_EQ(state().bonos, 8);

  SetResult(R"({"credits":77,"gameStatus":{"bonus":{"total":999}}})");
  // After a double-or-bonus the result's credits are not taken, so the bank stays at 2000; after a
  // normal play it becomes 77. Bonos round down: 999 / 250 gives 3.
  state().oldStatus = GameStatus::DOUBLE_OR_BONUS;
  state().UpdateMarqueeValues();
  EXPECT_EQ(state().bank, 2000);
  state().oldStatus = GameStatus::NORMAL;
  state().UpdateMarqueeValues();
  EXPECT_EQ(state().bank, 77);
  EXPECT_EQ(state().bonos, 3);
}

TEST_F(PlayState, TheStartUpBetAndViewAreOnesThatCanBePaid) {
  // The bet drops until the bank and the bonos can pay for the stored view. With 7 bonos the top
  // right game would need 8 at 1000, so the bet becomes 500, which needs 4. With none the view
  // goes back to the bottom left. A right view that is not up needs no bonos beyond what it has: 2
  // are enough at 1000.
  const struct {
    int bank, bonos, storedUp, storedRight, bet, up, right;
  } cases[] = {
      {1000, 0, 0, 0, 1000, 0, 0}, {999, 0, 0, 0, 500, 0, 0},   {0, 0, 0, 0, 250, 0, 0},
      {9000, 0, 1, 1, 1000, 0, 0}, {9000, 1, 1, 1, 250, 1, 0},  {9000, 4, 1, 0, 1000, 1, 0},
      {9000, 7, 1, 1, 500, 1, 1},  {9000, 2, 0, 1, 1000, 0, 1},
  };
  hub().settings.mission = Mission();
  for (const auto& entry : cases) {
    SCOPED_TRACE(&entry - cases);
    state() = {};
    state().bank = entry.bank;
    state().bonos = entry.bonos;
    preferences().SetInt("cameraIsUp", entry.storedUp);
    preferences().SetInt("cameraIsTopRight", entry.storedRight);
    state().SetDefaultBetValues();
    EXPECT_EQ(state().bet, entry.bet);
    EXPECT_EQ(!state().cameraIsDown, entry.up);
    EXPECT_EQ(!state().cameraIsTopLeft, entry.right);
    // A view that was given up is also corrected in the preferences, not just in the state.
    EXPECT_EQ(preferences().GetInt("cameraIsUp"), entry.up);
    EXPECT_EQ(preferences().GetInt("cameraIsTopRight"), entry.right);
  }
  EXPECT_EQ(hub().settings.mobile.bonos.back(), 200);
}

TEST_F(PlayState, TheDefaultBetIsTheMissionsWhileThereIsOne) {
  // Ignored while there is no mission. With one, 11 gives 4000, the amount the start-up tests find
  // at index 10, so this setting counts from one.
  hub().settings.mobile.challengeSettings.minBet = 11;
  state().SetDefaultBetValues();
  EXPECT_EQ(state().bet, 500);
  hub().settings.mission = Mission();
  state().SetDefaultBetValues();
  EXPECT_EQ(state().bet, 4000);
}

TEST_F(PlayState, StoresTheGridOfTheGameOnScreen) {
  SetResult(R"({"grid":[1,12,3],"improvedGridPositions":[[4,5]],
                "gameStatus":{"advances":{"improvedGridPositions":[null,[20]]}}})");
  hub().SaveGridToStoredPrefs();
  EXPECT_EQ(preferences().GetString("ultimaTiradaBottom"), "1,12,3");
  // Two lists are joined by a colon, and a missing one leaves its side empty: [[4,5]] becomes
  // "4,5:" and [null,[20]] becomes ":20".
  EXPECT_EQ(preferences().GetString("ultimaTiradaBatteriesBottom"), "4,5:");
  // In this status the positions come from the advances feature instead of the result itself.
  state().status = GameStatus::ADVANCES;
  hub().SaveGridToStoredPrefs();
  EXPECT_EQ(preferences().GetString("ultimaTiradaBatteriesBottom"), ":20");

  state().cameraIsDown = false;
  SetResult(R"({"grid":[9]})");
  hub().SaveGridToStoredPrefs();
  // A result without a grid must not wipe what is stored: "9" is still there afterwards.
  SetResult("{}");
  hub().SaveGridToStoredPrefs();
  EXPECT_EQ(preferences().GetString("ultimaTiradaTopLeft"), "9");
  EXPECT_FALSE(preferences().HasKey("ultimaTiradaTopRight"));
  EXPECT_EQ(preferences().GetString("ultimaTiradaBatteriesBottom"), ":20");
}

}  // namespace
}  // namespace zerrow
