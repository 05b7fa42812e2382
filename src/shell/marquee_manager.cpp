/*
 * Drives the top bar's display state: its labels, its slide in and out, the dimmer that doubles as
 * the curtain, and the app-wide lock on the controls. `Awake` records the resting height and fade
 * colours and hides the bar. `Start` then waits for the game to load before filling in the
 * player's data and stored toggles. `_marqueeIsMoving` is shared with the panel slides, so a
 * moving panel also holds up `ShowMarquee`. `RecoverFromReload` resets this state when a flow was
 * cut short.
 */
#include "shell/marquee_manager.h"

#include <fmt/core.h>

#include "core/brelix.h"
#include "core/game_manager.h"
#include "core/hooks.h"
#include "platform/runtime/services.h"
#include "platform/services/device.h"
#include "platform/services/preferences.h"

namespace zerrow {
namespace {

constexpr float kBarHideSeconds = 1;

}  // namespace

void MarqueeManager::Awake() {
  if (!Register()) {
    instance().CheckMainCamera();
    return;
  }
  // Here rather than in `Start`, so that the bar's first frame does not flash it.
  CheckMainCamera();
  _toColorIn = _bgShadowMenuImg->color.WithAlpha(bgFadeInOpacity);
  _toColorOut = _bgShadowMenuImg->color.WithAlpha(bgFadeOutOpacity);
  // The laid-out height must be read before the next line hides the bar, since `ShowMarquee`
  // slides back to it.
  _originalMarqueeYPos = _marquee->localPosition.y;
  _marquee->localPosition.y = kBarHiddenY;
}

void MarqueeManager::Start() { StartRoutine(FillWhenLoaded()); }

void MarqueeManager::CheckMainCamera() { _marqueeCanvas->EnsureCamera(); }

Routine MarqueeManager::FillWhenLoaded() {
  co_await UntilGameIsLoaded();
  ShowLoadedPlayer();
  RestoreToggles();
  // Set last, because `RecoverFromReload` starts its own refill and unlock only once this first
  // fill is done.
  marqueeIsLoaded = true;
}

void MarqueeManager::ShowLoadedPlayer() {
  const GameManager& game = GameManager::instance();
  _idText->SetText(fmt::format("ID JUGADOR: {}\nVERSIÓN: {}\nVERSIÓN API: {}", game.user.code,
                               services().device->AppVersion(), game.settings.buildVersion));
  // While a double or bonus is under way the bank comes from the preferences. If none is stored,
  // `kCurrentBank` makes `UpdateBankMarquee` read the live one.
  const bool isGambling = game.gameStatus.status == GameStatus::DOUBLE_OR_BONUS;
  UpdateBankMarquee(isGambling
                        ? services().preferences->GetLong(GameStatus::kDoubleBankKey, kCurrentBank)
                        : kCurrentBank);
}

void MarqueeManager::RecoverFromReload() {
  ClosePanelsAtOnce();
  // Closing a panel starts a dimmer fade that outlives its routine, so it is killed before the
  // colour is set by hand.
  KillTweens(*_bgShadowMenuImg);
  _bgShadowMenuImg->color = _toColorOut;
  _bgShadowMenuImg->SetEnabled(false);
  fadeToBlackTransition = false;
  if (marqueeIsLoaded && !_recovery) _recovery = StartRoutine(UnlockWhenLoaded());
}

Routine MarqueeManager::UnlockWhenLoaded() {
  co_await UntilGameIsLoaded();
  ShowLoadedPlayer();
  SetButtonsInteractables(true);
}

void MarqueeManager::UpdateBankMarquee(int64_t bank) {
  if (bank == kCurrentBank) bank = GameManager::instance().gameStatus.bank;
  _bankText->SetText(Brelix::IntToFormatString(bank));
}

void MarqueeManager::SetButtonsInteractables(bool isInteractable) {
  // A busy slot keeps the bar's buttons and the change-game buttons locked even on an unlock,
  // while the play button and auto advances below follow the plain argument.
  btnsInteractables = isInteractable && !busySlot;
  for (Button* button : {_burgerBtn, _shopMarqueeBtn, _missionBtn}) {
    button->interactable = btnsInteractables;
  }
  if (hud) {
    const int64_t bonos = GameManager::instance().gameStatus.bonos;
    hud->playButton->SetInteractable(isInteractable);
    // With 1 in `bonos` only the first button follows the lock, from 2 on both do, and at 0
    // neither is touched.
    if (bonos > 0) hud->changeGameBtn->interactable = btnsInteractables;
    if (bonos > 1) hud->changeGameTopBtn->interactable = btnsInteractables;
    hud->SetAutoAdvancesInteractables(isInteractable);
  }
}

bool MarqueeManager::BlocksBackKey() const {
  return !btnsInteractables || _marqueeIsMoving || _menuIsShowing || _helpIsShowing ||
         _settingsIsShowing;
}

void MarqueeManager::ShowMarquee(bool showWithAnim) {
  if (marqueeIsShowing || _marqueeIsMoving) return;
  hooks().purchaser.CheckNotificationBullets();
  marqueeIsShowing = true;
  // `HideMarquee` does not mark its slide as moving, so one may still be running here and would
  // pull the bar away again.
  KillTweens(*_marquee);
  if (!showWithAnim) {
    _marquee->localPosition.y = _originalMarqueeYPos;
    return;
  }
  _marqueeIsMoving = true;
  _showSlide = MoveLocalY(*_marquee, _originalMarqueeYPos, deploymentTime)
                   .Ease(Ease::OutQuart)
                   .OnComplete(*this, [this] { _marqueeIsMoving = false; });
}

void MarqueeManager::HideMarquee(bool showWithAnim) {
  // A slide that was still bringing the bar in would leave it on screen.
  if (_showSlide.IsPlaying()) _marqueeIsMoving = false;
  KillTweens(*_marquee);
  if (showWithAnim) {
    MoveLocalY(*_marquee, kBarHiddenY, kBarHideSeconds);
  } else {
    _marquee->localPosition.y = kBarHiddenY;
  }
  marqueeIsShowing = false;
}

Routine MarqueeManager::FadeToBlack() {
  fadeToBlackTransition = false;
  co_await FadeDimmer(_toColorIn.WithAlpha(1)).OnComplete(*this, [this] {
    fadeToBlackTransition = true;
  });
}

Routine MarqueeManager::FadeToWhite() {
  const Tween fade = FadeDimmer(_toColorOut.WithAlpha(0)).OnComplete(*this, [this] {
    fadeToBlackTransition = false;
    _bgShadowMenuImg->SetEnabled(false);
  });
  // The flag still tells whether the curtain was fully drawn, as the fade clears it only on
  // completion. If it was not, the image is switched off at once and nothing is awaited.
  if (fadeToBlackTransition) {
    co_await fade;
  } else {
    _bgShadowMenuImg->SetEnabled(false);
  }
}

Tween MarqueeManager::FadeDimmer(Color to) {
  KillTweens(*_bgShadowMenuImg);
  _bgShadowMenuImg->SetEnabled(true);
  return Tint(*_bgShadowMenuImg, to, deploymentTime);
}

void MarqueeManager::GetChallenges() {
  if (!_missionBtn->interactable) return;
  // Locking before the request makes a second press return at the check above.
  SetButtonsInteractables(false);
  StartRoutine(GameManager::instance().apiManager.SendToServer(APICommands::GetChallenges(),
                                                               APIManager::GET_CHALLENGES));
}

}  // namespace zerrow
