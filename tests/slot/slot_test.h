#pragma once

#include <nlohmann/json.hpp>

#include "platform/ui/image.h"
#include "shell/audio_manager.h"
#include "slot/image_manager.h"
#include "slot/main_script.h"
#include "slot/reels_manager.h"
#include "slot/slot_context.h"
#include "tests/support/game_test.h"

namespace zerrow {

// The slot scene, played by touch against the development backend.
class SlotTest : public GameTest {
 protected:
  using GameTest::GameTest;
  using Reply = nlohmann::json;
  using enum StatusType;

  static MainScript& main() { return InScene<MainScript>(); }
  static ReelsManager& reels() { return InScene<ReelsManager>(); }

  // Starts the game in front of that cabinet, ready for a spin.
  void Open(Cabinet cabinet = Cabinet::Bottom, int bonos = 200) {
    SitAt(cabinet, bonos);
    AwaitIdle();
    game.Wait(1);
  }

  void QuitAndComeBack() {
    game.Restart();
    Enter("Main");
  }

  // Whatever the slot is in the middle of.
  void VisitShop() {
    for (const char* scene : {"Shop", "Main"}) {
      Brelix::LoadSceneAsync(scene);
      AwaitScene(scene);
    }
  }

  static bool IsIdle() {
    return Scenes::ActiveName() == "Main" && main()._tiradaTerminada() &&
           marquee().btnsInteractables;
  }
  void AwaitIdle() { Await("the end of the play", IsIdle); }

  // Stops any draw and collects any gamble, until the play is over.
  void PlayOut() {
    const auto stopOrCollect = [this] {
      if (reels().reelsAreRandom) game.Tap("Play");
      if (slot::Hud().canPlayUpDouble) game.Tap("Collect");
      return IsIdle();
    };
    Await("the play to be played out", stopOrCollect, 180);
  }

  // Spins for one of the backend's forced outcomes, whose reply `edit` may change on the way.
  void Spin(const std::string& outcome, std::function<void(Reply&)> edit = {}) {
    backend().ForceNextSpin(outcome);
    if (edit) EditNextPlay(std::move(edit));
    Press("Play");
  }

  void EditNextPlay(std::function<void(Reply&)> edit) {
    game.http().InterceptOnce("/play", Interference::Edit([edit](HttpResponse& response) {
                                Reply reply = Reply::parse(response.body);
                                edit(reply);
                                response.body = reply.dump();
                              }));
  }

  int PlaysSent() { return static_cast<int>(game.http().Logged("/play").size()); }
  Reply LastPlayBody() { return Reply::parse(game.http().Logged("/play").back().request.body); }

  double SecondsUntil(const std::function<bool()>& condition) {
    const uint64_t start = game.frames();
    Await("a timed step", condition);
    return static_cast<double>(game.frames() - start) / HeadlessGame::kFramesPerSecond;
  }

  // The id of the figure that an image shows in its normal form; 0 for anything else.
  static int FigureOf(const Image* image) {
    for (const auto& [id, figure] : hub().imageManager->TableOnScreen()) {
      if (image->sprite && image->sprite.name() == figure.ImageNormal) return id;
    }
    return 0;
  }

  // What the game on screen shows, numbered as the server numbers a result's grid.
  static std::vector<int> ShownGrid() {
    std::vector<int> grid;
    for (int cell = 0; !state().cameraIsDown && cell < 9; ++cell) {
      grid.push_back(FigureOf(reels().GetTopReelImg(cell, state().cameraIsTopLeft)));
    }
    for (int cell = 0; state().cameraIsDown && cell < 12; ++cell) {
      const int reel = cell / 4;
      const auto nudges = std::lround(-reels()._bottomReelLine[reel]->localPosition.y / 170);
      grid.push_back(FigureOf(reels().GetBottomReelImg(reel * 8 + 4 + cell % 4 - nudges)));
    }
    return grid;
  }

  void ExpectBalanceOfServer() {
    EXPECT_EQ(state().bank, backend().Coins());
    EXPECT_EQ(state().bonos, backend().Bonos());
  }
};

}  // namespace zerrow
