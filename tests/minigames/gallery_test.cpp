/*
 * Checks the shooting gallery, where a bullet hits the next card of one of three columns and the
 * pick reports how many shots each column took. Won draws are played to the end and compared with
 * the counters and the payment. Staged draws fix the cards and bullets to test texts, shading,
 * voices, extra bullets and the way out. `Shoot` is the usual step: it presses a column and
 * returns when another shot is possible or the bullets have run out.
 */
#include <fmt/ranges.h>

#include "minigames/galeria_de_tiro_manager.h"
#include "platform/runtime/frame.h"
#include "shell/popup_manager.h"
#include "tests/minigames/minigame_test.h"

namespace zerrow {
namespace {

constexpr char kScene[] = "GaleriaDeTiroMinigame";
constexpr char kNoBullets[] = "¡NO HAY MAS BALAS!";
// The shortest game that can be played: a single shot ends it.
constexpr char kOneShot[] = R"({"bullets":1,"turns":[[{"value":500}],[],[]]})";

std::string Column(int column) { return "Column" + std::to_string(column); }

using GalleryPlayTest = MinigameSoundTest;
INSTANTIATE_TEST_SUITE_P(, GalleryPlayTest, testing::Bool(), MinigameSoundTest::Name);

TEST_P(GalleryPlayTest, PaysWhatItsCountersShowed) {
  SitAt(Cabinet::TopLeft);
  for (int visit = 0; visit < 3; ++visit) {
    Win("shootingGalleryMinigame", kScene);
    // Shots taken per column, in the form the pick posts them, rather than the order of the shots.
    std::vector<int> shots(3);
    const auto isOver = [this] { return game.ShowsText(kNoBullets); };
    for (int shot = 0;; ++shot) {
      Await("a shot or the end", [&] { return isOver() || game.Control(Column(0)); });
      if (isOver()) break;
      // Every third shot goes to column `visit` and the two after it to the next column, so visit
      // 1 plays 1, 2, 2, 1, 2, 2. Over three visits each column takes both parts.
      const int column = shot % 3 == 0 ? visit : (visit + 1) % 3;
      ++shots[column];
      game.Tap(Column(column));
      game.Tap(Column(0));  // during the shot
    }
    const Winnings shown{NumberAt("Coins/Value"), NumberAt("Bonos/Value")};
    // Keeps the comparison below from passing on a game that paid nothing.
    EXPECT_NE(shown, Winnings());
    EXPECT_EQ(Collect(), shown);
    EXPECT_EQ(Picks(), OnePick(fmt::format(R"("chosen":[{}])", fmt::join(shots, ","))));
    EXPECT_FALSE(IsSounding("gallery/loop"));
  }
}

class GalleryTest : public MinigameTest {
 protected:
  static std::string CardText(int column, int card) {
    return InScene<GaleriaDeTiroManager>().rows[column].items[card]->text->text();
  }

  // A column's cards, "#" for each one in the shade.
  static std::string Shaded(int column) {
    std::string cards;
    for (const SingleItem* card : InScene<GaleriaDeTiroManager>().rows[column].items) {
      const Node* shade = card->node().Find("Shade");
      // A card without a "Shade" node counts as out of the shade.
      cards += shade && shade->Get<Image>()->isActiveAndEnabled() ? '#' : '.';
    }
    return cards;
  }

  // Until the next shot is on offer, or the end. Says whether `clip` was heard on the way.
  bool Shoot(int column, std::string_view clip = {}) {
    Press(Column(column));
    bool heard = false;
    Await("the shot to end", [&] {
      // Sampled at each check of the wait, because a short clip can be over before the shot ends.
      heard |= IsSounding(clip);
      return !OfferedControls().empty() || game.ShowsText(kNoBullets);
    });
    return heard;
  }
};

TEST_F(GalleryTest, CardsShowTheirPrizesAndASurpriseOnlyOnceShot) {
  // Type 1 values are coins shown as bonos: 2000 gives 8 and 1100 gives 4, the odd part being
  // lost. Type 9 is unknown and leaves its card blank. The two shots below win 8 + 4 = 12 bonos
  // and leave one of the three bullets.
  Stage(kScene, R"({"bullets":3,"turns":[
      [{"type":0,"value":1500},{"type":9,"value":7}],
      [{"type":1,"value":1100},{"type":2,"value":2}],
      [{"type":1,"value":2000,"isSurprise":true}]]})");
  EXPECT_EQ(CardText(0, 0), "1,5K");
  EXPECT_EQ(CardText(0, 1), "");
  EXPECT_EQ(CardText(1, 0), "4\nBONOS");
  EXPECT_EQ(CardText(1, 1), "2\nBALAS");
  EXPECT_EQ(CardText(2, 0), "?");

  EXPECT_TRUE(Shoot(2, "gallery/voice_bonos"));
  EXPECT_EQ(CardText(2, 0), "8\nBONOS");
  Shoot(1);
  EXPECT_EQ(game.Text("Bonos/Value"), "12");
  EXPECT_EQ(game.Text("Bullets/Value"), "1");
}

TEST_F(GalleryTest, OnlyTheCardsThatTheNextShotsHitAreOutOfTheShade) {
  // The first card still standing in each column is bright, and a card that was shot stays bright.
  // A shot therefore uncovers one more card in its own column and changes nothing in the other.
  Stage(kScene, R"({"bullets":3,"turns":[[{},{},{}],[{},{}],[]]})");
  EXPECT_EQ(Shaded(0) + " " + Shaded(1), ".## .#");
  Shoot(1);
  EXPECT_EQ(Shaded(0) + " " + Shaded(1), ".## ..");
  Shoot(0);
  EXPECT_EQ(Shaded(0) + " " + Shaded(1), "..# ..");
}

TEST_F(GalleryTest, GoodAimIsPraisedFromTwentyFiveBets) {
  // At a bet of 1000 the limit is 25 x 1000 = 25000, so the two cards lie one coin below it and
  // exactly on it.
  Stage(kScene, R"({"bullets":2,"turns":[[{"value":24999}],[{"value":25000}],[]]})");
  ASSERT_EQ(state().bet, 1000);
  EXPECT_FALSE(Shoot(0, "gallery/voice_good_aim"));
  EXPECT_TRUE(Shoot(1, "gallery/voice_good_aim"));
  EXPECT_EQ(game.Text("Coins/Value"), "49.999");
}

TEST_F(GalleryTest, BulletsWonWithTheLastBulletKeepTheGameOpen) {
  Stage(kScene, R"({"bullets":1,"turns":[[],[{"type":2,"value":2},{},{},{}],[]]})");
  Press(Column(1));
  // The counter is blank at zero. Seeing it blank and then at 2 shows that the last bullet was
  // spent before the won ones were added.
  Await("the empty counter", [this] { return game.Text("Bullets/Value").empty(); });
  Await("the count", [this] { return game.Text("Bullets/Value") == "2"; });
  Shoot(1);
  Shoot(1);
  AwaitScene("Main");
  // One bullet plus the two won make three shots, so the fourth card is never hit.
  EXPECT_EQ(Picks(), OnePick(R"("chosen":[0,3,0])"));
}

TEST_F(GalleryTest, AShortDrawIsPlayedUntilItsCardsRunOut) {
  // The draw gives two columns instead of three, and the bullet prize is the largest 32-bit
  // integer, so adding it to the bullets left exceeds that range. The game has to end because no
  // cards remain, however many bullets do.
  Stage(kScene, R"({"bullets":5,"turns":[[{"value":5}],[{"type":2,"value":2147483647}]]})");
  Shoot(0);
  for (const int spent : {0, 2}) {
    game.Tap(Column(spent));
    // Calls the handler directly as well, so the spent column and the missing one are tested even
    // if the tap never gets that far.
    InScene<GaleriaDeTiroManager>().Click(spent);
  }
  Shoot(1);
  AwaitScene("Main");
  EXPECT_EQ(Picks(), OnePick(R"("chosen":[1,1,0])"));
}

TEST_F(GalleryTest, AnUnplayableDrawGoesBackToTheSlot) {
  // In turn: cards without bullets, bullets without cards, and an object where a column's list of
  // cards belongs.
  for (const char* draw : {R"({"bullets":0,"turns":[[{}],[{}],[{}]]})", R"({"bullets":3})",
                           R"({"bullets":3,"turns":[{"badGuys":[]}]})"}) {
    SCOPED_TRACE(draw);
    Stage(kScene, draw);
    ExpectAbandoned();
  }
}

TEST_F(GalleryTest, LeavesOnlyWhenBothTheJingleAndTheSendAreOver) {
  for (const double replyDelay : {0., 5.}) {
    Stage(kScene, kOneShot, replyDelay);
    Shoot(0);
    const double endedAt = Time::Now();
    AwaitScene("Main");
    const double longer =
        std::max<double>(replyDelay, AudioClip::Load("gallery/loop_end").length());
    // The window runs from 0.05 seconds before the longer of the two waits to 0.45 after it, so
    // leaving after the shorter one fails as soon as they differ by more than that.
    EXPECT_NEAR(Time::Now() - endedAt, longer + 0.2, 0.25);
  }
}

TEST_F(GalleryTest, AFailedPickStaysBehindItsPopup) {
  Stage(kScene, kOneShot);
  // Comes after `Stage`, which has already set up a successful reply for the pick.
  game.http().InterceptOnce("/play", Interference::Fail(HttpState::Error));
  Shoot(0);
  game.Wait(10);
  EXPECT_EQ(Scenes::ActiveName(), kScene);
  EXPECT_EQ(popups().shownType(), PopupManager::PopupType::CONNECTION_ERROR);
}

TEST_F(GalleryTest, QuittingInMidGameLosesNoPrize) {
  SitAt(Cabinet::TopLeft);
  Win("shootingGalleryMinigame", kScene);
  Shoot(0);
  game.Restart();
  Enter("Main");
  EXPECT_NE(Collect(), Winnings());
}

}  // namespace
}  // namespace zerrow
