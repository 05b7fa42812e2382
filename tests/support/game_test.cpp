/*
 * Drives the game to a known place by waiting on conditions. The named waits go through Await,
 * which throws when time runs out, and GoogleTest reports that as a failure of the test. SitAt
 * builds on Enter, and Enter on GoHome, so each of them goes through "Home" first.
 */
#include "tests/support/game_test.h"

#include <algorithm>

#include "shell/audio_manager.h"

namespace zerrow {

bool GameTest::IsSounding(std::string_view clip) {
  return std::ranges::any_of(AudioManager::instance().audioSources(), [clip](AudioSource* source) {
    return source->isPlaying() && source->clip.name() == clip;
  });
}

void GameTest::Await(const std::string& what, const std::function<bool()>& condition,
                     double seconds) {
  if (game.WaitUntil(condition, seconds)) return;
  // The message lists the paths on offer at the time limit, which shows where the game got stuck.
  std::string offered;
  for (const OfferedControl& control : OfferedControls()) offered += " " + control.node->path();
  throw std::runtime_error("waited in vain for " + what + "; on offer:" + offered);
}

void GameTest::AwaitScene(const std::string& name) {
  Await("the scene " + name, [&] { return Scenes::ActiveName() == name; });
}

void GameTest::AwaitLoaded() {
  Await("the game to load", [] { return state().gameIsLoaded; });
}

void GameTest::AwaitOffer(const std::string& path) {
  Await("the control " + path, [&] { return game.Control(path).has_value(); });
}

void GameTest::AwaitPopup(PopupType type) {
  Await(std::string(ToString(type)), [type] { return popup() == type && !popups()._isAnimating; });
}

void GameTest::Press(const std::string& path) {
  AwaitOffer(path);
  game.Tap(path);
}

void GameTest::GoHome() {
  backend().ClearNotifications();
  AwaitScene("Home");
  AwaitLoaded();
}

void GameTest::Enter(const std::string& scene) {
  GoHome();
  Scenes::LoadAsync(scene);
  AwaitScene(scene);
}

void GameTest::SitAt(Cabinet cabinet, int bonos) {
  backend().SetBonos(bonos);
  // Stored before the scene is loaded: Bottom gives 0 and 0, TopLeft 1 and 0, TopRight 1 and 1.
  preferences().SetInt(GameStatus::kCameraIsUpKey, cabinet != Cabinet::Bottom);
  preferences().SetInt(GameStatus::kCameraIsTopRightKey, cabinet == Cabinet::TopRight);
  Enter("Main");
}

}  // namespace zerrow
