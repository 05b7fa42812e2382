/*
 * Follows the roulette of the top games from its panel to the minigame scene, reading its progress
 * from the pattern of lit icons. Play stops the stepping, so the tests first wait until a press is
 * accepted. The last two cases name a minigame that the cabinet on view has no icon for, or has no
 * roulette for.
 */
#include "slot/minigame_selector.h"

#include <set>

#include "tests/hud/meters_fixture.h"

namespace zerrow {
namespace {

class RouletteTest : public MetersFixture {
 protected:
  static MinigameSelector& roulette() { return *main()._minigameSelector; }

  // Two places for the left panel, then three for the right: "#. ..." means that the first left
  // icon is lit.
  static std::string Icons() {
    const MinigameSelector& r = roulette();
    return Lit({r._galeria, r._rueda}) + " " + Lit({r._tiroteo, r._insignias, r._sebusca});
  }

  void AwaitStepping() {
    Await("the roulette", [] { return roulette().sorteando && main()._tiradaTerminada(); });
  }

  // The backend awards `forced`, and the client is told that it is `told`.
  void SpinMislabelled(const std::string& forced, const std::string& told) {
    Spin(forced, [told](Reply& reply) { reply["minigame"]["minigameId"] = told; });
  }
};

TEST_F(RouletteTest, StepsUntilStopAndThenLandsOnTheServersChoice) {
  Open(Cabinet::TopLeft);
  Spin("shootingGalleryMinigame");
  Await("the panel", [] { return roulette()._leftMinigames->activeSelf(); });
  EXPECT_FALSE(main()._tiradaTerminada()) << "STOP is offered before the stepping";
  AwaitStepping();

  std::set<std::string> seen;
  // The condition stays false on purpose, so the wait runs to its limit and gathers each pattern
  // that appears.
  game.WaitUntil([&] { return seen.insert(Icons()), false; }, 10);
  EXPECT_EQ(seen, (std::set<std::string>{"#. ...", ".# ..."}));

  Await("the other icon", [] { return Icons() == ".# ..."; });
  Press("Play");
  const uint64_t stopped = game.frames();
  Await("the landing", [] { return roulette().sorteoFin; });
  EXPECT_EQ(Icons(), "#. ...");
  // That is 160 frames from the press to the landing, give or take 6.
  EXPECT_NEAR(game.frames() - stopped, 14 * 5 + 90, 6);
  AwaitScene("GaleriaDeTiroMinigame");
}

TEST_F(RouletteTest, AStopOnTheChosenIconStepsNoFurther) {
  Open(Cabinet::TopRight);
  Spin("wantedMinigame");
  AwaitStepping();
  Await("the last icon", [] { return Icons() == ".. ..#"; });
  Press("Play");
  Await("the landing", [] {
    // Covers the first four icons, so the fifth is free to go on and off while it lands.
    EXPECT_EQ(Icons().substr(0, 5), ".. ..");
    return roulette().sorteoFin;
  });
  EXPECT_EQ(Icons(), ".. ..#");
}

TEST_F(RouletteTest, AMinigameOfTheOtherPanelStillLaunches) {
  Open(Cabinet::TopLeft);
  SpinMislabelled("shootingGalleryMinigame", "wantedMinigame");
  AwaitStepping();
  Press("Play");
  AwaitScene("SeBuscaMinigame");
}

TEST_F(RouletteTest, ARouletteMinigameOnTheBottomGameLaunchesWithoutOne) {
  Open();
  SpinMislabelled("donutMinigame", "wantedMinigame");
  AwaitScene("SeBuscaMinigame");
}

}  // namespace
}  // namespace zerrow
