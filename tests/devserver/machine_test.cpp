/*
 * Plays the slot machine's backend through its HTTP interface with forced outcomes, and checks
 * refusals, payouts and features that resume. Refusals must leave the funds as they were, and must
 * carry a status and an error code. Most tests force a spin, take ids or offers from its reply and
 * send the next step with them. Funds start at 100,000 coins, with 1000 bonos added by the fixture
 * so that the top games can be paid.
 */
#include "devserver/slot/minigames.h"
#include "tests/devserver/backend_fixture.h"

namespace devserver {
namespace {

class MachineTest : public BackendTest {
 protected:
  // Top spins cost bonos as well as coins. Tests that call Restart get a new backend and have to
  // set the bonos again.
  MachineTest() { backend->SetBonos(1000); }

  // Compares coins and bonos before and after, so a request that is refused but still charged
  // fails here. Without a code argument the body must carry code 0.
  void ExpectRefused(const std::string& path, const std::string& body, int status, int code = 0) {
    SCOPED_TRACE(path + " " + body);
    const auto funds = std::pair(backend->Coins(), backend->Bonos());
    const Reply reply = Send("POST", path, body);
    EXPECT_EQ(reply.status, status);
    EXPECT_EQ(Json::parse(reply.body)["code"], code);
    EXPECT_EQ(std::pair(backend->Coins(), backend->Bonos()), funds);
  }
};

TEST_F(MachineTest, RefusesASpinThatIsMalformedOrCannotBePaid) {
  backend->SetCoins(999);
  backend->SetBonos(3);
  const Json before = InitStatus();
  // The last body holds 4,294,967,796, which is 2^32 + 500. Narrowed to 32 bits it would look like
  // the valid bet 500.
  for (const char* body :
       {"", "[]", R"({"lines":1})", R"({"lines":1,"betsPerLine":"500"})",
        R"({"lines":1,"betsPerLine":500.5})", R"({"lines":1,"betsPerLine":4294967796})"}) {
    ExpectRefused(PlayPath("play"), body, 400);
  }
  // 999 coins are one short of the bet: code 1.
  ExpectRefused(PlayPath("play"), Stake(Game::Bottom, 1000).dump(), 403, 1);
  // A TopRight spin of 500 costs 2 * 500 / 250 = 4 bonos, and the player has 3: code 2.
  ExpectRefused(PlayPath("playtopalternative"), Stake(Game::TopRight, 500).dump(), 403, 2);
  for (const int bet : {100, 300, -500}) {
    ExpectRefused(PlayPath("play"), Stake(Game::Bottom, bet).dump(), 403, 3);
  }
  // The total of 500 could be paid, but five lines of 100 is not a stake the bottom game accepts.
  ExpectRefused(PlayPath("play"), Stake(Game::TopLeft, 500).dump(), 403, 3);
  ExpectRefused("games/zerrow/nobody/play", Stake(Game::Bottom, 500).dump(), 404);
  EXPECT_EQ(InitStatus(), before);
}

TEST_F(MachineTest, AnOpenFeatureTakesOnlyItsOwnLegalChoiceAndOnlyOnce) {
  const Json id = SpinFor("holds")["playId"];
  const Json before = InitStatus();
  const auto holds = [](const Json& id, const std::vector<int>& held) {
    return Json({{"id", id}, {"selectedRetentions", held}}).dump();
  };
  // While the holds are open, a spin, another feature's action and a wrong play id all get code 4.
  // The right action with an illegal choice gets code 5.
  ExpectRefused(PlayPath("play"), Stake(Game::Bottom).dump(), 403, 4);
  ExpectRefused(PlayPath("playuporbonus"), Json({{"id", id}, {"keep", true}}).dump(), 403, 4);
  ExpectRefused(PlayPath("playretentions"), holds("other", {1, 0, 0}), 403, 4);
  // Refused in turn: holding all three reels, a value other than 0 or 1, and a list with two
  // entries instead of three.
  for (const std::vector<int>& held : {std::vector{1, 1, 1}, {2, 0, 0}, {1, 0}}) {
    ExpectRefused(PlayPath("playretentions"), holds(id, held), 403, 5);
  }
  EXPECT_EQ(InitStatus(), before);

  EXPECT_EQ(Send("POST", PlayPath("playretentions"), holds(id, {1, 1, 0})).status, 200);
  // The same request again is refused, because the first one closed the feature.
  ExpectRefused(PlayPath("playretentions"), holds(id, {1, 1, 0}), 403, 4);
}

TEST_F(MachineTest, RefusesNudgesThatDoNotAddUp) {
  const Json offer = SpinFor("nudges")["gameStatus"]["advances"];
  const int allowed = offer["totalAdvances"];
  // One nudge more than offered, a used count that differs from the sum, and a negative nudge
  // hidden in a sum that matches. As each is refused, the same offer stays open for the next.
  const std::pair<std::vector<int>, int> cases[] = {
      {{allowed, 1, 0}, allowed + 1}, {{1, 0, 0}, 0}, {{1, -1, 0}, 0}};
  for (const auto& [nudges, used] : cases) {
    const Json body = {
        {"id", offer["playId"]}, {"selectedAdvances", nudges}, {"usedAdvances", used}};
    ExpectRefused(PlayPath("playadvances"), body.dump(), 403, 5);
  }
}

TEST_F(MachineTest, RefusesAPickOutsideTheDraw) {
  // Indexes start at 0, so turn 6 is past six donuts and turn 5 past five suspects. The second
  // gallery pick leaves bullets unused.
  const std::tuple<const char*, Game, Json> cases[] = {
      {"donutMinigame", Game::Bottom, {{"turn", 6}}},
      {"identityParadeMinigame", Game::TopLeft, {{"turn", 5}}},
      {"shootingGalleryMinigame", Game::TopLeft, {{"chosen", {12, 12, 12}}}},
      {"shootingGalleryMinigame", Game::TopLeft, {{"chosen", {1, 0, 0}}}},
      {"crossFireMinigame", Game::TopRight, {{"chosen", {0, 0}}}},
      {"theBadgesMinigame", Game::TopRight, {{"chosen", -1}}},
  };
  // Taken by value because the play id, known after the spin, is added to the payload.
  for (auto [id, game, payload] : cases) {
    Restart();
    backend->SetBonos(100);
    const Json result = SpinFor(id, game);
    payload["playId"] = result["playId"];
    ExpectRefused(PickPath(result), Json({{"payLoad", payload}}).dump(), 403, 5);
  }
}

// The pick gives only the shots per column, but a bullet card behind the last bullet is out of
// reach.
TEST(GalleryPickTest, TakesOnlyShotsThatCouldHaveBeenPlayedInSomeOrder) {
  // Two bullets and two bullet cards of one each allow four shots at most, if both cards can be
  // reached.
  MinigameDraw draw{
      .id = kGalleryId, .rows = std::vector(3, Cards(12, {.coins = 1})), .bullets = 2};
  draw.rows[0][2].bullets = 1;  // the third card of the first column
  draw.rows[1][0].bullets = 1;  // the first of the second
  // For {3, 1, 0} the four shots match the four bullets in number, but after the second column's
  // card there are two left, which end just before the third card of the first column. For {2, 1,
  // 0} the same card comes first and the three bullets are all spent.
  const std::pair<std::vector<int>, bool> cases[] = {
      {{3, 0, 0}, false},  // two shots, and the game is over before the third card
      {{3, 1, 0}, false},  // the same with the bullet of the second column taken first
      {{0, 0, 2}, true},  {{2, 1, 0}, true}, {{0, 3, 0}, true},  // the bullet card comes first
      {{3, 2, 0}, false},                                        // one shot too many
      {{1, 0, 0}, false},                                        // a bullet left over
  };
  for (const auto& [shots, legal] : cases) {
    EXPECT_EQ(PickedCards(draw, shots).has_value(), legal) << shots[0] << shots[1] << shots[2];
  }
}

TEST_F(MachineTest, TheLaddersLastClimbPaysTheTopPrize) {
  const Json top = Risk(SpinFor("ladderTop"), GambleResult::Win);
  EXPECT_FALSE(top["gameStatus"].contains("upOrBonus"));
  EXPECT_EQ(top["accumulated"], 500 * kBet);
  // The bet leaves 99,000, and the prize of 500 * 1000 brings it to 599,000, which is 100,000 +
  // 499 * 1000.
  EXPECT_EQ(top["credits"], 100'000 + 499 * kBet);
  EXPECT_EQ(top["jackpot"], true);
  EXPECT_FALSE(top.contains("grid")) << "the client would lay it on strips that nudges have moved";
}

TEST_F(MachineTest, ADoubleResumesWithItsSumsAndPaysWhatWasCollectedEvenIfItsLastTurnIsLost) {
  Json result = SpinFor("topPrize");
  // Of 500,000, half is collected and the other half is doubled, so 500,000 remains to be played.
  result = Risk(Gamble(result, /*keep=*/true), GambleResult::Win);

  result = InitStatus();
  // The 250,000 collected is not in the credits yet: they show the start less the bet until the
  // double ends.
  EXPECT_EQ(Status()["user"]["credits"], 99'000);
  EXPECT_EQ(result["gameStatus"]["doubleOrBonus"]["remaining"], 500'000);
  EXPECT_EQ(result["gameStatus"]["doubleOrBonus"]["doubledPrize"], 0);
  EXPECT_EQ(result["jackpot"], false);

  // The inner call runs first and turns 250,000 into 250,000 / 500 = 500 bonos. The outer one
  // loses the last 250,000.
  result = Risk(Risk(result, GambleResult::Bonos), GambleResult::Lose);
  EXPECT_FALSE(result["gameStatus"].contains("doubleOrBonus"));
  EXPECT_EQ(result["accumulated"], 0);
  // accumulated is 0 for the lost turn, yet the 250,000 collected at the beginning is paid now
  // that the double is over.
  EXPECT_EQ(result["credits"], 99'000 + 250'000);
  EXPECT_EQ(backend->Bonos(), 1000 + 500);
}

TEST_F(MachineTest, AMinigameLeftUnplayedIsPaidOnceAtTheNextStart) {
  const Json badges =
      SpinFor("theBadgesMinigame", Game::TopRight)["minigame"]["play"]["leftBadges"];
  const Json resumed = InitStatus();
  EXPECT_FALSE(resumed.contains("minigame"));
  // The start settles the minigame itself, and the prize it picks is offered in a double. It must
  // be one of the badges that were drawn.
  const Json& prize = resumed["gameStatus"]["doubleOrBonus"]["remaining"];
  EXPECT_NE(std::find(badges.begin(), badges.end(), prize), badges.end());
  // Asking again must not draw or pay a second time.
  EXPECT_EQ(InitStatus(), resumed);
}

TEST_F(MachineTest, AFixedWildHoldsItsCellForThreeSpinsOfItsOwnGame) {
  const Json wild = SpinFor("fixedWild", Game::TopLeft)["gameStatus"]["fixWild"]["zerrowhalvory"];
  // A spin of the other top game must leave both the position and the count of remaining spins as
  // they were.
  EXPECT_EQ(SpinFor("nothing", Game::TopRight)["gameStatus"]["fixWild"]["zerrowhalvory"], wild);
  for (const int left : {2, 1, 0}) {
    const Json result = SpinFor("nothing", Game::TopLeft);
    EXPECT_EQ(result["grid"][wild["wildPosition"].get<int>()], 12);
    // Falls back to 0, since the entry may be gone after the last spin.
    EXPECT_EQ(result.value("/gameStatus/fixWild/zerrowhalvory/spinsRemaining"_json_pointer, 0),
              left);
  }
}

TEST_F(MachineTest, AForcedOutcomeWaitsForAGameThatHasIt) {
  backend->ForceNextSpin("bullets");
  // The bottom game has no bullets, so this spin takes "nothing" and leaves "bullets" waiting for
  // the TopLeft spin below.
  EXPECT_EQ(SpinFor("nothing")["gameStatus"]["accumulator"]["won"], 0);
  EXPECT_GT(Spin(Game::TopLeft)["gameStatus"]["accumulator"]["won"], 0);
  EXPECT_THROW(backend->ForceNextSpin("misspelt"), std::invalid_argument);
}

TEST_F(MachineTest, ForcedPlaysBringPresetsAndTypedRows) {
  const auto preset = [](int distribution, int mode) -> Json {
    return {{"payLoad", {{"TrapDistribution", distribution}, {"TrapMode", mode}}}};
  };
  const auto typed = [](int a, int b, int c) -> Json { return {{"result", {a, b, c}}}; };
  // With typed figures 12 stands for any: 6, 12, 6 is three sixes and reaches rung 12. Two 11s pay
  // 2 * 2 * 1000 / 250 = 16 bonos, shown as 4000, or 4 bets.
  const std::tuple<Game, Json, const char*, Json> cases[] = {
      {Game::Bottom, preset(40, 0), "/gameStatus/doubleOrBonus/remaining", 20 * kBet},
      {Game::TopLeft, preset(40, 0), "/gameStatus/progressive/won", 8},
      {Game::TopLeft, preset(34, 0), "/minigame/minigameId", "shootingGalleryMinigame"},
      {Game::TopRight, preset(42, 1), "/minigame/play/chosen", 0},
      {Game::Bottom, typed(7, 9, 14), "/gameStatus/upOrBonus/multiplier", 100},
      {Game::Bottom, typed(6, 12, 6), "/gameStatus/upOrBonus/multiplier", 12},
      {Game::Bottom, typed(1, 2, 3), "/gameStatus/upOrBonus/multiplier", 2},
      {Game::Bottom, typed(11, 4, 11), "/gameStatus/bonus/won", 4 * kBet},
      {Game::TopRight, typed(2, 2, 12), "/gameStatus/doubleOrBonus/remaining", 200 * kBet},
      {Game::TopLeft, typed(13, 1, 13), "/gameStatus/accumulator/won", 2},
  };
  for (auto [game, body, field, expected] : cases) {
    Restart();
    backend->SetBonos(100);
    // A forced play still carries its stake, so the bet is merged into the same body.
    body.update(Stake(game));
    const Json result = Post(PlayPath(SpinAction(game) + "trap"), body);
    // An absent field reads as null and so differs from an expected 0. It fails the check instead
    // of passing or throwing.
    EXPECT_EQ(result.value(Json::json_pointer(field), Json()), expected) << body;
  }

  Json unknown = typed(9, 9, 9);
  unknown.update(Stake(Game::Bottom));
  ExpectRefused(PlayPath("playtrap"), unknown.dump(), 403, 5);
}

}  // namespace
}  // namespace devserver
