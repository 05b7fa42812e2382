/*
 * Plays thousands of random spins and checks each reply against books kept independently from the
 * grids and draws. PlayOnce charges the bet, reads the reels, then plays holds, nudges, ladder and
 * double in that order, as each may open the next. ReadReels turns a reply into a Shown, lets a
 * minigame and the meters add to it, and compares the result with what the server offers. Coins
 * reach bank when a ladder or double is collected, and the latest reply in result is what each
 * step works from.
 */
#include <algorithm>
#include <numeric>
#include <set>

#include "devserver/chance.h"
#include "tests/devserver/backend_fixture.h"

namespace devserver {
namespace {

using Ints = std::vector<int>;

constexpr int kBono = 250;
constexpr int kWild = 12;
// The index is 9 minus the figure: three 8s give kLadder[1] = 4 and three 1s give kLadder[8] =
// 500. The first entry is for mixed low figures.
const Ints kLadder = {2, 4, 8, 12, 16, 20, 50, 100, 500};
// The top grid is numbered down the columns, so 1, 4, 7 is the middle row. The last two lines are
// the diagonals.
const Ints kTopLines[] = {{1, 4, 7}, {0, 3, 6}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};

// What the screen has promised the player by the end of a reply.
struct Shown {
  int coins = 0;
  int bonos = 0;
  int rung = 0;
  // Battery marks by kind, the index being the kind.
  std::array<int, 2> marks = {};
  int lights = 0;
  int bullets = 0;
  bool minigame = false;
};

bool AllAre(const Ints& figures, int figure, bool orWild) {
  return std::ranges::all_of(figures, [=](int f) { return f == figure || (orWild && f == kWild); });
}

// Plays at random and keeps the books as the client does: from its own paytable, the grids and the
// draws, never from the server's totals. Every reply must agree with those books.
class RandomPlay : public BackendTest {
 protected:
  // Begins a fresh backend and clears the books to match. The chance that drives the player's
  // choices is not reset, so it runs on from one call to the next.
  void Begin(std::uint64_t seed, std::int64_t coins) {
    Restart({}, seed);
    backend->SetCoins(bank = coins);
    bonos = bullets = 0;
    lights = {};
    batteries.clear();
    seen.clear();
    // The wanted boards are read once and then kept up to date here, so a later difference shows
    // that the server changed one unexpectedly.
    board = InitStatus()["gameStatus"]["wantedMinigame"]["gangPrizes"];
  }

  // For a bet of 1000 the bottom game costs 0 bonos, TopLeft 4 and TopRight 8.
  int BonosCost(Game of) const { return static_cast<int>(of) * bet / kBono; }

  void PlayOnce() {
    bank -= bet;
    bonos -= BonosCost(game);
    result = Spin(game, bet);
    ReadReels();
    if (Has("retentions")) PlayHolds();
    if (Has("advances")) PlayNudges();
    if (Has("upOrBonus")) PlayLadder();
    if (Has("doubleOrBonus")) PlayDouble();
    ExpectBooks();
  }

  Game game = Game::Bottom;
  int bet = kBet;
  std::int64_t bank = 0;
  std::int64_t bonos = 0;
  // Counts how often each feature came up, so a test can tell that the checks were reached.
  std::map<std::string, int> seen;
  Chance chance{7};

 private:
  Json& status() { return result["gameStatus"]; }
  bool Has(const char* feature) { return status().contains(feature); }

  void ExpectBooks() {
    // An ASSERT leaves just this function and not its caller, so the play goes on. The loops in
    // the tests stop on HasFailure.
    ASSERT_EQ(result["credits"], bank) << result;
    ASSERT_EQ(status()["bonus"]["total"], bonos * kBono) << result;
    if (result["jackpot"]) ++seen["bigWin"];
  }

  // Reads the third cell of each reel of four, which is the bottom game's line.
  Shown BottomRow() {
    Shown shown;
    const Ints cells = {2, 6, 10};
    const Ints row = {result["grid"][2], result["grid"][6], result["grid"][10]};
    if (std::ranges::all_of(row, [](int f) { return f <= 3 || f == kWild; })) shown.rung = 2;
    // Counting down lets the best figure win: three wilds match each figure in turn and end on 1,
    // the rung of 500.
    for (int figure = 8; figure >= 1; --figure) {
      if (AllAre(row, figure, true)) shown.rung = kLadder[9 - figure];
    }
    // The top rung has nothing left to climb, so it turns into coins, 500,000 at a bet of 1000,
    // and no ladder is expected.
    if (shown.rung == 500) shown.coins = std::exchange(shown.rung, 0) * bet;
    // Each 11 is worth two bets in bonos, so 8 bonos at a bet of 1000.
    shown.bonos = 2 * std::ranges::count(row, 11) * bet / kBono;
    shown.minigame = AllAre(row, 10, false);
    for (const int kind : {0, 1}) {
      for (const int cell : result["improvedGridPositions"][kind]) {
        // Marks on cells outside the line are ignored.
        shown.marks[kind] += std::ranges::count(cells, cell);
      }
    }
    return shown;
  }

  Shown TopGrid() {
    Shown shown;
    const int small = game == Game::TopLeft ? 10 : 20;
    const std::map<int, int> paytable = {{6, small}, {5, small}, {3, 100}, {2, 200}, {1, 500}};
    const Json& grid = result["grid"];
    for (const Ints& cells : kTopLines) {
      const Ints line = {grid[cells[0]], grid[cells[1]], grid[cells[2]]};
      // Three wilds pay nothing as a line. Skipping them also keeps a line from matching more than
      // one figure of the paytable.
      if (AllAre(line, kWild, false)) {
        ++seen["fixedWild"];
        continue;
      }
      for (const auto [figure, bets] : paytable)
        shown.coins += AllAre(line, figure, true) * bets * bet;
      shown.bonos += AllAre(line, 8, false) * 2 * bet / kBono;
      shown.minigame |= AllAre(line, 11, false);
    }
    // A progressive total of 0 means that the lights have filled and a draw followed. The reply
    // then holds two grids: lights and bullets are counted on the progressive one, lines on the
    // main one.
    const bool draws = Has("progressive") && status()["progressive"]["total"] == 0;
    const Json& first = draws ? status()["progressive"]["grid"] : grid;
    for (const int cell : kTopLines[0]) {
      shown.lights += first[cell] == 9;
      shown.bullets += first[cell] == 13;
    }
    if (draws) {
      ++seen["progressiveDraw"];
      const Json& figure = status()["progressive"]["wonSymbol"];
      // Leaves the centre cell out of the count, so the drawn figure must also appear somewhere
      // else on that grid.
      EXPECT_GT(std::count(first.begin(), first.end(), figure) - (first[4] == figure), 0);
      EXPECT_EQ(result["lines"][0]["symbol"], figure);
    }
    return shown;
  }

  // The order matters: the spin's own status is checked before PlayMinigame replaces it, and the
  // batteries are filled after it, because a donut can add a mark.
  void ReadReels() {
    Shown shown = game == Game::Bottom ? BottomRow() : TopGrid();
    const bool offersMore = Has("retentions") || Has("advances") || Has("upOrBonus");
    if (status()["multipleProgressives"].contains("won")) EXPECT_FALSE(offersMore);
    // Checked before the minigame adds to shown, as it holds for bonos and bullets on the reels,
    // not for those won in a pick.
    if (shown.bonos + shown.bullets > 0) EXPECT_FALSE(offersMore || Has("doubleOrBonus"));
    EXPECT_EQ(Has("upOrBonus") ? status()["upOrBonus"]["multiplier"] : Json(0), shown.rung);
    EXPECT_EQ(status()["accumulator"]["won"], shown.bullets);
    seen["bullets"] += shown.bullets;
    seen["bonos"] += shown.bonos > 0;
    bullets += shown.bullets;
    if (shown.lights > 0) FillLights(shown.lights);

    ASSERT_EQ(result.contains("minigame"), shown.minigame) << result;
    if (shown.minigame) PlayMinigame(shown);
    FillBatteries(shown);
    bonos += shown.bonos;
    EXPECT_EQ(status()["bonus"]["won"], shown.bonos * kBono);
    EXPECT_EQ(status()["accumulator"]["total"], bullets);
    // Coins won are not paid at once but offered in a double, so credits still show the balance
    // after the bet.
    ASSERT_EQ(Has("doubleOrBonus") ? status()["doubleOrBonus"]["remaining"] : Json(0), shown.coins)
        << result;
    ExpectBooks();
  }

  void FillLights(int added) {
    // The side is 0 for TopLeft and 1 for TopRight, and is the key of the light counter. Battery
    // counters share the object under the bet.
    const int side = game == Game::TopRight;
    // The lights may reach 8 but never pass it, and 8 wraps to 0.
    ASSERT_LE(lights[side] += added, 8);
    lights[side] %= 8;
    EXPECT_EQ(status()["progressive"]["won"], added);
    EXPECT_EQ(status()["multipleProgressives"]["counters"][std::to_string(side)][0], lights[side]);
  }

  void FillBatteries(Shown& shown) {
    if (shown.marks == std::array{0, 0}) return;
    // One play may mark one kind of battery or the other, not both.
    EXPECT_EQ(shown.marks[0] * shown.marks[1], 0);
    for (const int kind : {0, 1}) {
      // Batteries are kept for each bet, so changing the bet leaves the others as they were.
      int& cells = batteries[bet][kind];
      ASSERT_LE(cells += shown.marks[kind], 8);
      if (cells < 8) continue;
      cells = 0;
      // A full battery empties and pays 20 or 30 bets by its kind. That adds to the coins the
      // double must then offer.
      shown.coins += (kind == 0 ? 20 : 30) * bet;
      ++seen["batteryFull"];
    }
    const Json& progressives = status()["multipleProgressives"];
    EXPECT_EQ(progressives["won"], Json({{"key", bet}, {"value", shown.marks}}));
    EXPECT_EQ(progressives["counters"][std::to_string(bet)], Json(batteries[bet]));
  }

  // Draws give values in credits, so a bono prize of 1000 is 4 bonos.
  static void Add(Shown& shown, bool isBonos, int value) {
    isBonos ? shown.bonos += value / kBono : shown.coins += value;
  }

  Json ShootGallery(const Json& draw, Shown& shown) {
    Ints shots(3);
    // Each shot costs one bullet, and a card of type 2 gives its value back. With 2 left, a card
    // worth 1 leaves 2 again. The loop ends at no bullets, so the pick returned is always one that
    // could be played.
    for (int left = draw["bullets"]; left > 0; --left) {
      const int column = chance.Below(3);
      const Json& card = draw["turns"][column].at(shots[column]++);
      if (card["type"] == 2) {
        left += card["value"].get<int>();
      } else {
        Add(shown, card["type"] == 1, card["value"]);
      }
    }
    return shots;
  }

  Json ShootCrossFire(const Json& draw, Shown& shown) {
    Ints targets;
    for (const Json& turn : draw["turns"]) {
      const Json& target = turn["badGuys"].at(targets.emplace_back(chance.Below(5)));
      // A target that has no entry in charactersValue pays nothing.
      shown.coins += draw["charactersValue"].value(target["id"].dump(), 0);
    }
    return targets;
  }

  // The server has already chosen, so nothing is posted. The member must still be free, and is
  // then marked as arrested on the local board.
  void CatchWanted(const Json& draw, Shown& shown) {
    Json& gang = board[std::to_string(bet)];
    Json& member = gang.at(draw["chosen"].get<int>());
    EXPECT_EQ(member["isArrested"], false);
    Add(shown, member["type"] == 1, member["value"]);
    member["isArrested"] = true;
    // Catching member 0 ends the round: the board for this bet is replaced by the new gang in the
    // draw. Otherwise the server must show the same boards for all bets.
    if (draw["chosen"] == 0) {
      EXPECT_FALSE(Has("wantedMinigame"));
      gang = draw["evilMen"];
    } else {
      EXPECT_EQ(status()["wantedMinigame"]["gangPrizes"], board);
    }
  }

  void PlayMinigame(Shown& shown) {
    const std::string id = result["minigame"]["minigameId"];
    const Json draw = result["minigame"]["play"];
    ++seen[id];
    Json payload = {{"playId", result["playId"]}};
    if (id == "wantedMinigame") return CatchWanted(draw, shown);
    if (id == "theBadgesMinigame") {
      EXPECT_EQ(draw["leftBadges"].size() + (draw["selectedBadge"] != 0), 4u);
      // A badge already selected is paid without a pick, so no request follows.
      if (draw["selectedBadge"] != 0) return Add(shown, false, draw["selectedBadge"]);
      Add(shown, false, draw["leftBadges"][(payload["chosen"] = chance.Below(4)).get<int>()]);
    } else if (id == "identityParadeMinigame") {
      const Json& suspect =
          draw["finalSuspects"].at((payload["turn"] = chance.Below(5)).get<int>());
      Add(shown, suspect["type"] != 0, suspect["chosen"]);
    } else if (id == "donutMinigame") {
      const Json& donut = draw["turns"].at((payload["turn"] = chance.Below(6)).get<int>());
      const int type = donut["type"];
      Add(shown, type == 1 || type >= 4, donut["chosen"]);
      // Types above 1 also mark a battery: even types the first kind, odd types the second.
      if (type > 1) ++shown.marks[type % 2];
    } else {
      // Three bullets are free and the rest come from the meter: a draw of 5 takes 2 off it.
      bullets -= draw["bullets"].get<int>() - 3;
      payload["chosen"] =
          id == "crossFireMinigame" ? ShootCrossFire(draw, shown) : ShootGallery(draw, shown);
    }
    const Json reply = Post(PickPath(result), {{"payLoad", payload}});
    EXPECT_EQ(reply["finished"], true);
    result["gameStatus"] = reply["gameStatus"];  // All that the client takes from it.
    result["playId"] = reply["playId"];
  }

  void PlayHolds() {
    ++seen["holds"];
    // Copied, because the reply below replaces result and the held cells are compared with the old
    // grid.
    const Json before = status()["retentions"];
    Ints held = before["sugestedRetentions"];
    // Now and then one reel is released, so that choices other than the suggested one are played
    // too.
    if (chance.Percent(20)) held[chance.Below(3)] = 0;
    result =
        Post(PlayPath("playretentions"), {{"id", before["playId"]}, {"selectedRetentions", held}});
    for (int cell = 0; cell < 12; ++cell) {
      // Four cells make a reel, and a held reel must come back unchanged.
      if (held[cell / 4]) EXPECT_EQ(result["grid"][cell], before["grid"][cell]);
    }
    EXPECT_FALSE(Has("doubleOrBonus") || status()["multipleProgressives"].contains("won"));
    ReadReels();
  }

  void PlayNudges() {
    ++seen["nudges"];
    const Json offer = status()["advances"];
    const bool automatic = chance.Percent(80);
    Ints nudges = automatic ? offer["reelsAutomaticSequence"].get<Ints>() : Ints(3);
    // Without the automatic sequence, the full allowance is spread over the reels one nudge at a
    // time.
    for (int left = offer["totalAdvances"]; !automatic && left > 0; --left)
      ++nudges[chance.Below(3)];
    const int used = std::accumulate(nudges.begin(), nudges.end(), 0);
    result = Post(PlayPath("playadvances"),
                  {{"id", offer["playId"]}, {"selectedAdvances", nudges}, {"usedAdvances", used}});
    for (int reel = 0; reel < 3; ++reel) {
      // The offer shows eight cells per reel, with the line at cell 6. Each nudge brings in the
      // cell before it, so 2 nudges land on cell 4.
      EXPECT_EQ(result["grid"][reel * 4 + 2], offer["grid"][reel * 8 + 6 - nudges[reel]]);
    }
    // The automatic sequence uses nudges exactly when they lead to a line or to bonos.
    if (automatic) EXPECT_EQ(used > 0, !result["lines"].empty() || status()["bonus"]["won"] > 0);
    ReadReels();
  }

  void TakeGambleBonos(int prize) {
    const int won = status()["bonus"]["won"].get<int>() / kBono;
    // The consolation is a five-hundredth of the prize, at least 1: a prize of 2000 gives 4 bonos,
    // and 200 gives 1.
    if (won > 0) EXPECT_EQ(won, std::max(prize / 500, 1));
    bonos += won;
  }

  void PlayLadder() {
    ++seen["ladder"];
    while (Has("upOrBonus")) {
      const int rung = status()["upOrBonus"]["multiplier"];
      // The next rung is the first one above the present. It exists because a rung of 500 is never
      // left open.
      const int next = *std::ranges::upper_bound(kLadder, rung);
      const bool keep = chance.Percent(50);
      result = Gamble(result, keep);
      if (Has("upOrBonus")) EXPECT_EQ(status()["upOrBonus"]["multiplier"], next);
      // Coins are paid when the ladder closes with a win: the present rung if kept, the next one
      // if the last climb succeeded.
      if (result["accumulated"] > 0) bank += (keep ? rung : next) * bet;
      TakeGambleBonos(rung * bet);
    }
  }

  void PlayDouble() {
    ++seen["double"];
    int remaining = status()["doubleOrBonus"]["remaining"];
    int total = 0;
    while (Has("doubleOrBonus")) {
      ASSERT_EQ(status()["doubleOrBonus"]["remaining"], remaining);
      const int stake = status()["doubleOrBonus"]["prizeToGamble"];
      result = Gamble(result, chance.Percent(50));
      remaining -= stake;
      if (result["accumulated"] > 0) total += stake;
      // The stake has already been taken off, so a win puts back twice as much: 1000 staked out of
      // 1000 leaves 2000 to play.
      if (Has("doubleOrBonus") && status()["doubleOrBonus"]["doubledPrize"] > 0)
        remaining += 2 * stake;
      TakeGambleBonos(stake);
    }
    EXPECT_EQ(remaining, 0);
    // What was collected on the way is paid in one sum when the double has closed.
    bank += total;
  }

  Json result;
  Json board;
  int bullets = 0;
  std::array<int, 2> lights = {};
  std::map<int, std::array<int, 2>> batteries;
};

TEST_F(RandomPlay, TwoThousandPlaysSeeEveryFeatureAndTheBooksAgree) {
  const std::set<std::string> features = {"holds",
                                          "nudges",
                                          "bonos",
                                          "ladder",
                                          "double",
                                          "bigWin",
                                          "batteryFull",
                                          "fixedWild",
                                          "progressiveDraw",
                                          "bullets",
                                          "donutMinigame",
                                          "shootingGalleryMinigame",
                                          "identityParadeMinigame",
                                          "crossFireMinigame",
                                          "theBadgesMinigame",
                                          "wantedMinigame"};
  for (const int seed : {1, 2}) {
    Begin(seed, 500'000'000);
    for (int play = 0; play < 2000 && !HasFailure(); ++play) {
      bet = kPlayableBets[chance.Below(kPlayableBets.size())];
      game = static_cast<Game>(chance.Below(3));
      // Bonos start at 0 here, so the top games open up once enough have been won. The bottom game
      // costs none and is always possible.
      if (bonos < BonosCost(game)) game = Game::Bottom;
      PlayOnce();
    }
    for (const std::string& feature : features) EXPECT_GT(seen[feature], 0) << feature;
  }
}

// A bono counts as the minimum bet. Over this many plays chance alone moves a game by some 5%.
TEST_F(RandomPlay, EachGameReturnsAboutWhatItTakes) {
  constexpr int kPlays = 10'000;
  for (const Game each : {Game::Bottom, Game::TopLeft, Game::TopRight}) {
    game = each;
    Begin(3, 1'000'000'000);
    // Comes after Begin, which clears the bonos. The local count and the backend must start equal
    // or the first check fails.
    backend->SetBonos(bonos = 10'000'000);
    const double before = bank + bonos * kBono;
    for (int play = 0; play < kPlays && !HasFailure(); ++play) PlayOnce();
    // A play at 1000 stakes 1000 in the bottom game, 1000 + 4 * 250 = 2000 in TopLeft and 3000 in
    // TopRight.
    const double staked = 1.0 * kPlays * (bet + BonosCost(game) * kBono);
    // The net change over the stakes, plus 1, is the share returned, and it may lie between 0.855
    // and 1.095.
    EXPECT_NEAR(1 + (bank + bonos * kBono - before) / staked, 0.975, 0.12)
        << static_cast<int>(game);
  }
}

}  // namespace
}  // namespace devserver
