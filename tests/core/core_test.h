#pragma once

#include <gmock/gmock.h>

#include "core/hooks.h"
#include "platform/services/json.h"
#include "shell/popup_manager.h"
#include "tests/support/game_test.h"

namespace zerrow {

// The hub with the real splash screen and popups, but empty screens beyond and no hooks filled, so
// that every request is the hub's or the test's own.
class CoreTest : public GameTest {
 protected:
  explicit CoreTest(HeadlessOptions options = {}) : GameTest(std::move(options)) { EmptyScreens(); }

  void EmptyScreens() {
    hooks() = {};
    for (const char* scene : {"Home", "Main"}) {
      game.runtime().resources().AddScene(scene, [](Node&) {});
    }
  }

  void Restart() {
    game.Restart();
    EmptyScreens();
  }

  static APIManager& api() { return hub().apiManager; }
  const std::deque<TrackedEvent>& analytics() { return game.installation().analytics.events(); }
  const std::deque<TrackedEvent>& attribution() { return game.installation().attribution.events(); }

  static RoutineHandle Send(GameRequest request, API_METHOD kind, APIManager::Data data = {}) {
    return hub().StartRoutine(api().SendToServer(std::move(request), kind, std::move(data)));
  }

  // A spin that is answered as given.
  RoutineHandle Spin(Interference answer) {
    http().InterceptOnce("/play", std::move(answer));
    const RoutineHandle send =
        Send(APICommands::PreparePlay(state().SendPlay()), APIManager::GET_PLAY_RESULT);
    game.Wait(1);
    return send;
  }

  // Makes the JSON the current result.
  static void SetResult(const std::string& text) {
    state().slotPlayResult = json::Read<SlotPlayResult>(text).value();
  }

  // The requests since the log was cleared, the push channel's aside.
  std::vector<InProcessHttp::Exchange> Requests() { return http().Logged("/api/"); }

  void Retry() {
    Await("a popup at rest", [] { return popup() && !popups()._isAnimating; });
    hub().ReloadGM();
    Await("the popup to go", [] { return !popup(); });
  }

  void Recover() {
    Retry();
    AwaitScene("Splash");
    GoHome();
  }
};

}  // namespace zerrow
