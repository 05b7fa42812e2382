/*
 * Checks the identity parade: cards show faces with their prizes, then a lineup of the same faces
 * hides the prizes and the player picks one. The tests remember the prize of each face and compare
 * it with the placard, the post and the payment. `Settled` is the common checkpoint: it waits
 * until the lineup rests, checks that the centred place alone is lit and can be picked, and
 * returns its index. Drags are given in places, and `kPlaceWidth` turns them into distances.
 */
#include <algorithm>
#include <array>
#include <map>

#include "minigames/rueda_de_reconocimiento_manager.h"
#include "tests/minigames/minigame_test.h"

namespace zerrow {
namespace {

constexpr char kScene[] = "RuedaDeReconocimientoMinigame";
constexpr float kPlaceWidth = 550;

std::string SuspectAt(int place) { return "Suspect" + std::to_string(place); }

class ParadeTest : public MinigameTest {
 protected:
  static RuedaDeReconocimientoManager& parade() { return InScene<RuedaDeReconocimientoManager>(); }

  // The suspects are all alike, since these tests depend on how many there are and not on who they
  // are.
  void StageSuspects(size_t cards, size_t places, double replyDelay = 0) {
    const Suspect suspect{.chosen = 1000};
    Stage(kScene,
          R"({"totalSuspects":)" + json::Write(std::vector(cards, suspect)) +
              R"(,"finalSuspects":)" + json::Write(std::vector(places, suspect)) + "}",
          replyDelay);
  }

  // What a player with a good memory knows after the last card.
  std::map<std::string, Winnings> MemoriseCards() {
    // The last card's appearance stands for all of them being up, so the prizes can be read in one
    // go.
    Await("the last card", [] { return parade().items.back()->activeInHierarchy(); });
    std::map<std::string, Winnings> prizeOfFace;
    for (const Node* card : parade().items) {
      // Keyed by the face's sprite name, because that is what the lineup still shows. Two cards
      // with one face would leave a single entry, which the play test rules out by expecting
      // eight.
      prizeOfFace[card->Find("Face")->Get<Image>()->sprite.name()] =
          PrizeAt(card->name + "/Value", card->name + "/Icon");
    }
    return prizeOfFace;
  }

  // Waits for the lineup to rest, and gives the place that is centred, lit and on offer.
  int Settled() {
    AwaitOffer("Thumbnail0");
    // Gives the lineup time to finish its snap before its position is read.
    game.Wait(0.4);
    // The canvas moves left as later places are centred: x = -1100 gives 2. The value stays a
    // float on purpose, since a lineup resting between two places then equals no index and the lit
    // place fails the check.
    const float centred = -parade().finalCanvas->localPosition.x / kPlaceWidth;
    for (int place = 0; place < std::ssize(parade().finalItems); ++place) {
      if (!parade().finalItems[place]->isActiveAndEnabled()) continue;
      EXPECT_EQ(parade().finalItems[place]->color == kWhite, place == centred);
      EXPECT_EQ(game.Control(SuspectAt(place)).has_value(), place == centred);
    }
    EXPECT_TRUE(parade().finalLightCanvas->activeSelf());
    return static_cast<int>(centred);
  }

  // Towards the later places.
  void Drag(float places) {
    // A positive drag starts near the right and moves left, a negative one starts near the left
    // and moves right, so both have room. 0.5 places from x = 1000 ends at 725.
    const Vec2 from{places > 0 ? 1000.f : 80.f, 900};
    game.Down(from);
    game.Move(from - Vec2{places * kPlaceWidth, 0});
    game.Up();
  }
};

// Repeats the parameter handling of `MinigameSoundTest` because deriving from both would bring in
// `MinigameTest` twice.
class ParadePlayTest : public ParadeTest, public testing::WithParamInterface<bool> {
 protected:
  ParadePlayTest() { SetMuted(GetParam()); }
};
INSTANTIATE_TEST_SUITE_P(, ParadePlayTest, testing::Bool(), MinigameSoundTest::Name);

TEST_P(ParadePlayTest, PaysThePrizeOnTheCardOfTheFaceThatIsPicked) {
  SitAt(Cabinet::TopLeft);
  for (int pick = 0; pick < 5; ++pick) {
    Win("identityParadeMinigame", kScene);
    const auto prizeOfFace = MemoriseCards();
    EXPECT_EQ(prizeOfFace.size(), 8u);
    game.Wait(3);
    EXPECT_TRUE(parade().totalItemsCanvas->activeSelf());

    Press("Thumbnail" + std::to_string(pick));
    // Looks up the face on the thumbnail among the cards; `at` throws if the lineup shows a face
    // that no card had.
    const Winnings remembered = prizeOfFace.at(parade().finalTopImages[pick]->sprite.name());
    const std::string suspect = SuspectAt(pick);
    EXPECT_EQ(Settled(), pick);
    EXPECT_EQ(game.Text(suspect + "/Placard/Value"), "???");
    game.Tap(suspect);
    // Has to be ignored: the posts are checked below to be a single one.
    game.Tap(suspect);
    Await("the reveal", [&] { return !game.Text(suspect + "/Placard/Value").empty(); });
    EXPECT_FALSE(game.ShowsText("???"));
    EXPECT_EQ(PrizeAt(suspect + "/Placard/Value", suspect + "/Placard/Icon"), remembered);

    EXPECT_EQ(Collect(), remembered);
    EXPECT_EQ(Picks(), OnePick(R"("turn":)" + std::to_string(pick)));
    EXPECT_FALSE(IsSounding("parade/loop"));
  }
}

TEST_F(ParadeTest, ADragSnapsToTheNearestPlaceWithHalvesToTheEvenOne) {
  StageSuspects(8, 5);
  EXPECT_EQ(Settled(), 2);
  // Each drag starts where the one before ended: 2 - 0.5 = 1.5 goes to 2, 2.5 to 2, 2.6 to 3, 3.5
  // to 4. Then 5.5 is held at the last place, 4 - 1.2 = 2.8 goes to 3, and -9 is held at 0.
  const std::pair<float, int> drags[] = {{-0.5f, 2}, {0.5f, 2},  {0.6f, 3}, {0.5f, 4},
                                         {1.5f, 4},  {-1.2f, 3}, {-9, 0}};
  for (const auto& [places, expected] : drags) {
    Drag(places);
    EXPECT_EQ(Settled(), expected) << places;
  }
  Drag(0.6f);
  // From place 0 the two drags add up to 2.1 and end at 2. If the second were ignored, the lineup
  // would stop at 1.
  Drag(1.5f);  // catches the lineup while it snaps
  EXPECT_EQ(Settled(), 2);
  EXPECT_TRUE(Picks().empty());
}

TEST_F(ParadeTest, TouchesOutOfTurnChangeNothing) {
  // The reply takes 6 seconds, which leaves the scene up long enough to try touches after the
  // pick.
  StageSuspects(8, 5, 6);
  Await("the lineup", [] { return parade().finalItemsCanvas->activeSelf(); });
  Drag(1);
  game.Tap("Right");
  EXPECT_EQ(Settled(), 2);

  // These four touches may move the lineup by one place in all, from 2 to 3.
  game.Tap({1060, 900});  // the neighbour, half in view
  game.Tap("Right");
  game.Tap("Right");
  Drag(-2);
  EXPECT_EQ(Settled(), 3);
  Press("Right");
  Settled();
  // Already at the last place, so there is nowhere further to go.
  game.Tap("Right");
  EXPECT_EQ(Settled(), 4);
  Press("Left");

  Press("Suspect3");
  Drag(-2);
  game.Tap("Thumbnail0");
  // Shorter than the reply's delay, so the lineup can still be inspected: it must stay at place 3,
  // x = -1650, in spite of the drag and the thumbnail.
  game.Wait(5);
  ASSERT_EQ(Scenes::ActiveName(), kScene) << "the reply has not come yet";
  EXPECT_EQ(parade().finalCanvas->localPosition.x, -3 * kPlaceWidth);
  AwaitScene("Main");
  EXPECT_EQ(Picks(), OnePick(R"("turn":3)"));
}

TEST_F(ParadeTest, QuittingBeforeThePickStillPaysASuspect) {
  SitAt(Cabinet::TopLeft);
  Win("identityParadeMinigame", kScene);
  const auto prizeOfFace = MemoriseCards();
  game.Restart();
  Enter("Main");
  const Winnings paid = Collect();
  EXPECT_TRUE(std::ranges::any_of(prizeOfFace, [&](auto& card) { return card.second == paid; }));
}

TEST_F(ParadeTest, ADrawOfTheWrongSizeIsPlayedAsFarAsItGoes) {
  // The lineup holds the smallest of cards, places and five, and `last` is one less: 3 cards for 5
  // places give 2, and 12 for 9 give 4. It opens on place 2, or on the last one if there are
  // fewer.
  for (const auto& [cards, places, last] :
       {std::array{1, 1, 0}, {8, 2, 1}, {3, 5, 2}, {12, 9, 4}}) {
    StageSuspects(cards, places);
    EXPECT_EQ(Settled(), std::min(last, 2));
    Drag(9);
    EXPECT_EQ(Settled(), last);
    Press(SuspectAt(last));
    AwaitScene("Main");
    EXPECT_EQ(Picks(), OnePick(R"("turn":)" + std::to_string(last)));
  }
  // Lacking either the cards or the places is enough to make the draw unplayable.
  for (const auto& [cards, places] : {std::pair{0, 5}, {8, 0}}) {
    StageSuspects(cards, places);
    ExpectAbandoned();
  }
}

}  // namespace
}  // namespace zerrow
