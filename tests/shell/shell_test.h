#pragma once

#include "platform/ui/canvas.h"
#include "shell/audio_manager.h"
#include "shell/marquee_manager.h"
#include "shell/odometer_manager.h"
#include "shell/popup_manager.h"
#include "tests/support/game_test.h"

namespace zerrow {

// The game, with the shell's services at hand.
class ShellTest : public GameTest {
 protected:
  using GameTest::GameTest;
  using enum PopupManager::PopupType;

  static AudioManager& audio() { return AudioManager::instance(); }
  static OdometerManager& odometer() { return OdometerManager::instance(); }

  // Lets every slide of the top bar and the popups end.
  void Settle() {
    game.Step();
    Await("the slides", [] { return !popups()._isAnimating && !marquee()._marqueeIsMoving; });
    game.Step();
  }

  void Show(PopupManager::PopupType type, int code = PopupManager::kNoCode) {
    popups().ShowPopup(type, code);
    Settle();
  }

  void OpenFromMenu(const std::string& entry) {
    Settle();
    Press("TopBar/Menu");
    Settle();
    Press("Entries/" + entry);
    Settle();
  }

  // For a test of the way to the shop rather than of the shop.
  void EmptyTheShop() {
    game.runtime().resources().AddScene("Shop", [](Node&) {});
  }

  // From a node's own space to the screen's pixels.
  static Transform ToScreen(const Node& node) {
    return node.GetInParents<Canvas>()->ToScreen() * node.worldTransform();
  }

  std::string LastUrl() {
    const auto& urls = game.installation().device.recordedUrls();
    return urls.empty() ? "" : urls.back();
  }
};

}  // namespace zerrow
