/*
 * Restarts the backend on the same data folder and checks that the machine, the mission, the
 * player and a pending draw come back unchanged. It also requires that an unreadable player file
 * stops the start without being overwritten.
 */
#include "devserver/files.h"
#include "tests/devserver/backend_fixture.h"
#include "tests/support/temp_folder.h"

namespace devserver {
namespace {

class PersistenceTest : public BackendTest {
 protected:
  // Created after the base constructor has already started a first backend, so each test calls
  // Restart with a path to begin saving.
  zerrow::TempFolder folder;
};

TEST_F(PersistenceTest, ARestartedServerResumesEveryOpenFeatureAndMeter) {
  const std::pair<const char*, Game> openers[] = {{"holds", Game::Bottom},
                                                  {"nudges", Game::Bottom},
                                                  {"ladder", Game::Bottom},
                                                  {"double", Game::TopRight}};
  for (const auto& [outcome, game] : openers) {
    SCOPED_TRACE(outcome);
    // A folder for each outcome keeps one case's player out of the next.
    const std::string dataDir = folder / outcome;
    Restart(dataDir);
    backend->SetBonos(100);
    Get("settings/" + code + "/redeemRecurringBonus");
    SpinFor("fingerprint");
    // The meters are filled before the feature is opened, because an open feature refuses further
    // spins.
    for (const char* meter : {"lights", "bullets", "fixedWild"}) SpinFor(meter, Game::TopLeft);
    SpinFor(outcome, game);
    const Json machine = InitStatus();
    const Json mission = Get("v2/game/zerrow/" + code);
    Json status = Status();

    Restart(dataDir);
    // The visit count is the one field expected to change: it reads 2 after the second start, and
    // the rest must be equal.
    status["user"]["visits"] = 2;
    EXPECT_EQ(InitStatus(), machine);
    EXPECT_EQ(Get("v2/game/zerrow/" + code), mission);
    EXPECT_EQ(Status(), status);
  }
}

TEST_F(PersistenceTest, AMinigamesDrawOutlivesTheServer) {
  Restart(folder.path());
  backend->SetBonos(100);
  const Json result = SpinFor("theBadgesMinigame", Game::TopRight);
  Restart(folder.path());
  const Json reply =
      Post(PickPath(result), {{"payLoad", {{"playId", result["playId"]}, {"chosen", 2}}}});
  // The pick is made after the restart but must pay the badge shown before it, so the draw has to
  // be stored and not made anew.
  EXPECT_EQ(reply["gameStatus"]["doubleOrBonus"]["remaining"],
            result["minigame"]["play"]["leftBadges"][2]);
}

TEST_F(PersistenceTest, ADamagedFileStopsTheStartAndIsLeftAlone) {
  WritePrivateFile(folder / "players.json", "[{\"code\":");
  // The constructor throws inside Restart, so no new backend takes over. The file must then still
  // hold the same broken text.
  EXPECT_THROW(Restart(folder.path()), std::runtime_error);
  EXPECT_EQ(ReadFile(folder / "players.json"), "[{\"code\":");
}

}  // namespace
}  // namespace devserver
