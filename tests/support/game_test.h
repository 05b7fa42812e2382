#pragma once

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "shell/marquee_manager.h"
#include "shell/popup_manager.h"
#include "tests/support/captured_log.h"
#include "tools/playtest/headless_game.h"

namespace zerrow {

// The whole game, freshly installed and not yet past its first frame.
class GameTest : public testing::Test {
 protected:
  using PopupType = PopupManager::PopupType;
  enum class Cabinet { Bottom, TopLeft, TopRight };

  explicit GameTest(HeadlessOptions options = {}) : game(std::move(options)) {}

  static GameManager& hub() { return GameManager::instance(); }
  static GameStatus& state() { return hub().gameStatus; }
  static PopupManager& popups() { return PopupManager::instance(); }
  static std::optional<PopupType> popup() { return popups().shownType(); }
  static MarqueeManager& marquee() { return MarqueeManager::instance(); }
  static const std::string& bankText() { return marquee().bankText().text(); }
  static bool IsSounding(std::string_view clip);
  InProcessHttp& http() { return game.http(); }
  devserver::Backend& backend() { return game.backend(); }
  Preferences& preferences() { return game.installation().preferences; }

  // The first of its kind in the active scene, which must have one.
  template <class T>
  static T& InScene() {
    T* found = Scenes::ActiveRoot().GetInChildren<T>();
    if (!found) throw std::logic_error("not in the scene " + Scenes::ActiveName());
    return *found;
  }

  // These fail the test, and end it, when what they wait for does not come.
  void Await(const std::string& what, const std::function<bool()>& condition, double seconds = 60);
  void AwaitScene(const std::string& name);
  void AwaitLoaded();
  void AwaitOffer(const std::string& path);
  // Until it has stopped sliding.
  void AwaitPopup(PopupType type);
  // Waits until the control is on offer, and taps it.
  void Press(const std::string& path);

  // From the start of a run to "Home", with the game loaded and no reward waiting to be shown.
  void GoHome();
  // From the start of a run, through "Home", straight into a scene.
  void Enter(const std::string& scene);
  // The same into the slot, with that cabinet in view and bonos to play it.
  void SitAt(Cabinet cabinet, int bonos = 100);

  CapturedLog log;
  HeadlessGame game;
};

}  // namespace zerrow
