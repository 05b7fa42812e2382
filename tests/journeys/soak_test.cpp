/*
 * Lets an automatic player go through hundreds of plays and looks at its report: stalls, balances
 * that differ from the backend's, and the sights it met. The long run is repeated with sound on or
 * off and with or without faults. Shorter tests show that a seeded run can be repeated and that
 * the report does notice a wrong bank and a frozen game, without which its zeros would prove
 * nothing.
 */
#include <gmock/gmock.h>

#include "tests/support/game_test.h"
#include "tools/playtest/auto_player.h"

namespace zerrow {
namespace {

struct Soak {
  const char* name;
  uint64_t seed;
  bool muted;
  bool faults;
};

// The seed goes to the game here and to the player in the test, so both sides of a run follow from
// the parameter.
class SoakTest : public GameTest, public testing::WithParamInterface<Soak> {
 protected:
  SoakTest() : GameTest({.seed = GetParam().seed}) {}
};

// The rare outcomes are queued, so that a short run meets them whatever the seed.
constexpr const char* kRareOutcomes[] = {"bigWin",
                                         "batteryFull",
                                         "donutMinigame",
                                         "fixedWild",
                                         "progressiveDraw",
                                         "shootingGalleryMinigame",
                                         "identityParadeMinigame",
                                         "crossFireMinigame",
                                         "theBadgesMinigame",
                                         "wantedMinigame"};
constexpr const char* kCommonSights[] = {"holds",   "nudges",  "bonos",    "ladder",    "double",
                                         "bullets", "topLeft", "topRight", "challenge", "daily"};

TEST_P(SoakTest, NeverStallsAndAlwaysShowsTheBackendsBalance) {
  constexpr int kPlays = 600;
  const Soak& soak = GetParam();
  preferences().SetInt("musicaIsToggled", !soak.muted);
  // The switches to the other games need one and two bonos, so this balance keeps them within
  // reach.
  backend().SetBonos(300);
  for (const char* outcome : kRareOutcomes) backend().ForceNextSpin(outcome);

  AutoPlayReport report = AutoPlayer(game, {soak.seed, soak.faults}).Play(kPlays);
  // The player may finish more plays than it was asked for.
  EXPECT_GE(report.plays, kPlays);
  EXPECT_EQ(report.stalls, 0);
  EXPECT_EQ(report.mismatches, 0);
  for (const char* sight : kCommonSights) EXPECT_GT(report.seen[sight], 0) << sight;
  // With faults the queued outcomes are not demanded, but the run must have been through restarts.
  if (soak.faults) {
    EXPECT_GT(report.seen["restarts"], 0);
  } else {
    for (const char* sight : kRareOutcomes) EXPECT_GT(report.seen[sight], 0) << sight;
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, SoakTest,
                         testing::Values(Soak{"SoundOn", 1, false, false},
                                         Soak{"Muted", 2, true, false},
                                         Soak{"FaultsSoundOn", 3, false, true},
                                         Soak{"FaultsMuted", 4, true, true}),
                         [](const auto& info) { return info.param.name; });

TEST(SeededRun, RepeatsExactly) {
  const CapturedLog log;
  // Each call builds its own game, so the second run starts afresh. Equal frame counts, sights and
  // coins then mean that the seed decides everything compared here, faults included.
  const auto run = [] {
    HeadlessGame game({.seed = 9});
    const AutoPlayReport report = AutoPlayer(game, {.seed = 9, .faults = true}).Play(60);
    return std::tuple(report.frames, report.seen, game.backend().Coins());
  };
  EXPECT_EQ(run(), run());
}

using AutoPlayerTest = GameTest;

TEST_F(AutoPlayerTest, ReportsABankThatDiffersAndAGameThatDoesNotAnswer) {
  Enter("Main");
  game.http().SetInterceptor([this](const HttpRequest&) {
    // The coin is added once the reply exists, so the game shows a balance that is already one
    // behind. That makes one mismatch for each of the three plays.
    return Interference::Edit([this](HttpResponse&) { backend().SetCoins(backend().Coins() + 1); });
  });
  AutoPlayer player(game, {});
  EXPECT_EQ(player.Play(3).mismatches, 3);

  // Without the focus the game doesn't answer, and the attempt must count as a stall and not as a
  // play.
  game.SetFocus(false);
  const AutoPlayReport frozen = player.Play(1);
  EXPECT_EQ(frozen.stalls, 1);
  EXPECT_EQ(frozen.plays, 0);
}

TEST_F(AutoPlayerTest, MeetsTheOfferOfTheSiblingGameAndAGift) {
  // Both offers are switched on before the player starts. Each must turn up once in the five
  // plays, not again and again.
  backend().settings().crossSelling = true;
  backend().settings().gift = 5000;
  AutoPlayReport report = AutoPlayer(game, {}).Play(5);
  EXPECT_EQ(report.seen["crossSelling"], 1);
  EXPECT_EQ(report.seen["freeCredits"], 1);
}

}  // namespace
}  // namespace zerrow
