/*
 * Runs the home scene: loading bar, play button, passage to the main scene and back key. A first
 * visit plays the intro and fills the bar as start-up requests finish, while a later one goes
 * straight to the finished picture. `GoToMain` then uses the same bar for the scene load.
 * `_playPressed` keeps the bar from being sent away after that, and also blocks a second press and
 * the back key.
 */
#include "shell/home_script.h"

#include <algorithm>
#include <utility>

#include "core/game_manager.h"
#include "core/hooks.h"
#include "core/scene_names.h"
#include "platform/runtime/frame.h"
#include "shell/audio_manager.h"
#include "shell/marquee_manager.h"
#include "shell/popup_manager.h"

namespace zerrow {
namespace {

constexpr int kStartUpRequests = 4;
constexpr float kLoadingBarShownY = 0;
constexpr float kLoadingBarHiddenY = -200;
constexpr float kLoadingBarInSeconds = 0.5f;
constexpr float kLoadingBarOutSeconds = 1.5f;
constexpr float kProgressWhenPrepared = 0.9f;

}  // namespace

// The scene is drawn once before `Start`, and must already look right then.
void HomeScript::Awake() {
  _isFirstVisit = !GameManager::instance().homeHasFinished;
  if (!_isFirstVisit) SkipIntro();
}

void HomeScript::Start() {
  AudioManager::instance().StopAllSounds();
  if (_isFirstVisit) {
    StartRoutine(FollowLoading());
    for (Animator* animator : _animators) animator->SetBool("Start", true);
    // On a first visit the marquee comes later, from `FollowLoading`, once all the requests are
    // in.
    return;
  }
  MarqueeManager& marquee = MarqueeManager::instance();
  // An unknown minigame leads here instead, locked and behind the curtain.
  if (marquee.fadeToBlackTransition) marquee.RecoverFromReload();
  marquee.ShowMarquee(true);
}

void HomeScript::SkipIntro() {
  for (Animator* animator : _animators) animator->SetEnabled(false);
  _loadingBarContainer->localPosition.y = kLoadingBarHiddenY;
  for (size_t i = 0; i < kSkylineY.size(); ++i) {
    _skylineImgs[i]->node().localPosition.y = kSkylineY[i];
  }
  _zerrowLogoImg->SetEnabled(true);
  EnablePlay(true);
}

void HomeScript::EnablePlay(bool enable) {
  _btnPlay->SetEnabled(enable);
  _btnPlay->thisButton()->SetEnabled(enable);
  _btnPlay->buttonImg()->SetEnabled(enable);
}

Routine HomeScript::FollowLoading() {
  for (int count = 1; count < kStartUpRequests; ++count) co_await FillAfterRequest(count);
  // Set after three of the four requests, so a return to this scene from then on skips the intro.
  GameManager::instance().homeHasFinished = true;
  co_await FillAfterRequest(kStartUpRequests);
  // After a press on play the bar belongs to `LoadMain`, and sending it away here would hide the
  // load.
  if (!_playPressed) {
    MoveLocalY(*_loadingBarContainer, kLoadingBarHiddenY, kLoadingBarOutSeconds)
        .Ease(Ease::OutCirc);
  }
  MarqueeManager::instance().ShowMarquee(true);
  co_await WaitUntil([this] { return _btnPlay->enabled(); });
  co_await AdmitPopups();
}

Routine HomeScript::FillAfterRequest(int count) {
  // Several requests may finish between two looks, hence `>=`: a counter of 3 lets the waits for
  // 1, 2 and 3 all pass.
  co_await WaitUntil([count] { return GameManager::instance().apiIniCounter >= count; });
  // The cast avoids integer division, which would give 0 until the last request; 1 of 4 fills
  // 0.25.
  _loadingImage->fillAmount = static_cast<float>(count) / kStartUpRequests;
}

Routine HomeScript::AdmitPopups() {
  GameManager& game = GameManager::instance();
  hooks().missions.AllowMissions();
  game.canShowCrossSelling = true;
  if (game.HasMissions()) {
    co_await WaitUntil([] { return hooks().missions.CanShowNotifications(); });
  }
  co_await hooks().notifications.RedeemNotifications();
}

void HomeScript::GoToMain() {
  if (std::exchange(_playPressed, true)) return;
  _btnPlay->thisButton()->interactable = false;
  StartRoutine(LoadMain());
}

Routine HomeScript::LoadMain() {
  if (std::exchange(_isFading, true)) co_return;
  _loadingImage->fillAmount = 0;
  // The bar may still be on its way out, and that tween would fight the move back in.
  KillTweens(*_loadingBarContainer);
  MoveLocalY(*_loadingBarContainer, kLoadingBarShownY, kLoadingBarInSeconds).Ease(Ease::InCirc);
  co_await UntilGameIsLoaded();
  const auto load = Scenes::LoadAsync(kMainScene);
  while (!load->isDone) {
    // Progress of 0.45 fills half the bar, and 0.9 or more fills it all.
    _loadingImage->fillAmount = std::clamp(load->progress / kProgressWhenPrepared, 0.f, 1.f);
    co_await NextFrame();
  }
}

void HomeScript::Update() {
  if (!Input::BackPressed() || _playPressed || MarqueeManager::instance().BlocksBackKey()) return;
  PopupManager& popups = PopupManager::instance();
  if (popups.IsIdle()) {
    popups.ShowPopup(PopupManager::PopupType::EXIT);
    // Remembers that the back key opened this popup, so the next press may close it, provided no
    // animation is running.
    _exiting = true;
  } else if (!popups._isAnimating && std::exchange(_exiting, false)) {
    // The question may have been answered since, or have given way to a failure.
    if (popups.shownType() == PopupManager::PopupType::EXIT) popups.HidePopup();
  }
}

void HomePlaySound::PlayIntroSound() { AudioManager::instance().PlayClip(_introSound); }

}  // namespace zerrow
