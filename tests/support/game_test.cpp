#include "tests/support/game_test.h"

namespace zerrow {

void GameTest::Await(const std::string& what, const std::function<bool()>& condition,
                     double seconds) {
  if (game.WaitUntil(condition, seconds)) return;
  std::string offered;
  for (const OfferedControl& control : OfferedControls()) offered += " " + control.node->path();
  throw std::runtime_error("waited in vain for " + what + "; on offer:" + offered);
}

void GameTest::AwaitScene(const std::string& name) {
  Await("the scene " + name, [&] { return Scenes::ActiveName() == name; });
}

void GameTest::Press(const std::string& path) {
  Await("the control " + path, [&] { return game.Control(path).has_value(); });
  game.Tap(path);
}

void GameTest::GoHome() {
  backend().ClearNotifications();
  AwaitScene("Home");
  Await("the game to load", [] { return state().gameIsLoaded; });
}

void GameTest::Enter(const std::string& scene) {
  GoHome();
  Scenes::LoadAsync(scene);
  AwaitScene(scene);
}

}  // namespace zerrow
