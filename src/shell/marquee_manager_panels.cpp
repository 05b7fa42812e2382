// The top bar's menu, the panels behind it, and the ways to the shop.
#include "core/brelix.h"
#include "core/game_manager.h"
#include "core/scene_names.h"
#include "platform/runtime/frame.h"
#include "shell/firebase_manager.h"
#include "shell/marquee_manager.h"
#include "shell/popup_manager.h"

namespace zerrow {
namespace {

constexpr float kTabSeconds = 0.3f;

bool IsInShop() { return Scenes::ActiveName() == kShopScene; }

}  // namespace

// The back key closes one panel per press. A press during a slide has no effect, because the hide
// methods return while `_marqueeIsMoving` is set.
void MarqueeManager::Update() {
  if (!Input::BackPressed()) return;
  if (_menuIsShowing) {
    HideMenu();
  } else if (_helpIsShowing) {
    HideHelp();
  } else if (_settingsIsShowing) {
    HideSettings();
  }
}

void MarqueeManager::ShowMenu() {
  if (_menuIsShowing || _marqueeIsMoving || !_burgerBtn->interactable) return;
  _shopBtn->SetActive(!IsInShop());
  _shopBtn->SetScale(1);
  // Set before the slide, unlike the help and settings flags, which `OpenPanel` sets on arrival.
  // `BlocksBackKey` therefore holds from the first moment.
  _menuIsShowing = true;
  FadeDimmer(_toColorIn);
  _panelRoutine = StartRoutine(OpenPanel(_menuPopup, &_menuIsShowing));
}

void MarqueeManager::HideMenu() {
  if (!_menuIsShowing || _marqueeIsMoving) return;
  // Cleared before the slide out; until the menu is gone, `_marqueeIsMoving` is what keeps
  // `ShowMenu` from reopening it.
  _menuIsShowing = false;
  _panelRoutine = StartRoutine(ClosePanel(_menuPopup, kMenuHiddenY, &_menuIsShowing));
}

void MarqueeManager::ShowHelpBtn() {
  if (!_menuIsShowing || _marqueeIsMoving) return;
  GameManager& game = GameManager::instance();
  FirebaseManager::LogEvent("opens_help", {{"user_id", game.user.code},
                                           {"environment", ToString(game.apiType)},
                                           {"build_ver", game.apiManager.GetApplicationVersion()}});
  _panelRoutine = StartRoutine(ReplaceMenu(_helpPopup, &_helpIsShowing));
}

void MarqueeManager::HideHelp() {
  if (_marqueeIsMoving) return;
  _panelRoutine = StartRoutine(ClosePanel(_helpPopup, kHelpHiddenY, &_helpIsShowing));
}

void MarqueeManager::OpenSettings() {
  if (!_menuIsShowing || _marqueeIsMoving) return;
  ShowSettingsInfo(false);
  _panelRoutine = StartRoutine(ReplaceMenu(_settingsPopup, &_settingsIsShowing));
}

void MarqueeManager::HideSettings() {
  if (_marqueeIsMoving) return;
  _panelRoutine = StartRoutine(ClosePanel(_settingsPopup, kSettingsHiddenY, &_settingsIsShowing));
}

// A panel is active only while it is on screen.
Routine MarqueeManager::SlidePanel(Node* panel, float toY) {
  _marqueeIsMoving = true;
  panel->SetActive(true);
  co_await MoveLocalY(*panel, toY, deploymentTime).Ease(Ease::OutQuart);
  // Callers pass `kPanelShownY` itself, so the exact comparison holds: a target of 0 keeps the
  // panel active, 1850 deactivates it.
  panel->SetActive(toY == kPanelShownY);
  _marqueeIsMoving = false;
}

Routine MarqueeManager::OpenPanel(Node* panel, bool* isShowing) {
  co_await SlidePanel(panel, kPanelShownY);
  *isShowing = true;
}

// Runs the two slides one after the other, about a second in all at the default `deploymentTime`.
// The dimmer is left alone, so the screen stays dark in between.
Routine MarqueeManager::ReplaceMenu(Node* panel, bool* isShowing) {
  _menuIsShowing = false;
  co_await SlidePanel(_menuPopup, kMenuHiddenY);
  co_await OpenPanel(panel, isShowing);
}

Routine MarqueeManager::ClosePanel(Node* panel, float hiddenY, bool* isShowing) {
  // The fade is not awaited and runs beside the slide for the same `deploymentTime`.
  FadeDimmer(_toColorOut).OnComplete(*this, [this] { _bgShadowMenuImg->SetEnabled(false); });
  co_await SlidePanel(panel, hiddenY);
  *isShowing = false;
}

void MarqueeManager::ClosePanelsAtOnce() {
  // A stopped routine never reaches the end of `SlidePanel`, so the flag is cleared here. It is
  // tested before the stop and only for a panel routine, since otherwise the flag may belong to
  // the bar's own slide.
  if (_panelRoutine) _marqueeIsMoving = false;
  _panelRoutine.Stop();
  for (const auto& [panel, hiddenY] : {std::pair{_menuPopup, kMenuHiddenY},
                                       {_helpPopup, kHelpHiddenY},
                                       {_settingsPopup, kSettingsHiddenY}}) {
    // The tweens go on without their routine and would move the panel off the height set next.
    KillTweens(*panel);
    panel->localPosition.y = hiddenY;
    panel->SetActive(false);
  }
  _menuIsShowing = _helpIsShowing = _settingsIsShowing = false;
}

// The two pages sit 967 units apart and move together: the lower tab puts them at 0 and 967, the
// upper at -967 and 0. The headers cross-fade, as their alphas add up to 1.
void MarqueeManager::SelectTab(const TabLayout& tab) {
  for (const auto& [part, x] : {std::pair{&_barraSelected->node(), tab.barX},
                                {&_puntoSelected->node(), tab.dotX},
                                {_pantallaInfContent, tab.lowerPageX},
                                {_pantallaSupContent, tab.upperPageX}}) {
    MoveLocalX(*part, x, kTabSeconds).Ease(Ease::OutQuint);
  }
  Fade(*_pantallaInfImg, tab.lowerHeaderAlpha, kTabSeconds);
  Fade(*_pantallaSupImg, 1 - tab.lowerHeaderAlpha, kTabSeconds);
}

// Not a plain query: when the game has not loaded it also shows the error popup.
bool MarqueeManager::CanReachShop() {
  if (GameManager::instance().gameStatus.gameIsLoaded) return true;
  PopupManager::instance().ShowPopup(PopupManager::PopupType::KNOWN_ERROR);
  return false;
}

void MarqueeManager::GoToShop() {
  // `CanReachShop` is asked first, so the popup appears even if the button is locked or the shop
  // is already open.
  if (CanReachShop() && !IsInShop() && _shopMarqueeBtn->interactable) {
    Brelix::LoadSceneAsync(kShopScene);
  }
}

void MarqueeManager::GoToShopFromMenu() {
  if (CanReachShop()) StartRoutine(OpenShopThenHideMenu());
}

Routine MarqueeManager::OpenShopThenHideMenu() {
  if (!IsInShop()) Brelix::LoadSceneAsync(kShopScene);
  // The entry can be pressed while the menu is still sliding in.
  co_await WaitWhile([this] { return Scenes::IsLoading() || _marqueeIsMoving; });
  // `HideMenu` does nothing during a slide, so without the wait above the menu could stay open
  // over the shop.
  HideMenu();
}

}  // namespace zerrow
