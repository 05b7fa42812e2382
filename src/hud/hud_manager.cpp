/*
 * Sets up the heads-up display once the game has loaded and runs what its panels share: the play
 * button's look, the bonos counter, the sound clips and the sliding gamble popups. ShowPopupIE and
 * HidePopupIE get the parts of either popup from Popup and slide them, with `_isAnimating` keeping
 * a second slide from starting during the first. Update uses `canPlayUpDouble` to decide in each
 * frame whether the gamble buttons are interactable.
 */
#include "hud/hud_manager.h"

#include "core/brelix.h"
#include "core/game_manager.h"
#include "hud/gamble_display.h"
#include "platform/animation/tween.h"
#include "shell/audio_manager.h"
#include "shell/odometer_manager.h"

namespace zerrow {
namespace {

constexpr float kBonosCountSeconds = 0.7f;
constexpr float kBonosPauseSeconds = 1;
constexpr float kBonosFlightSeconds = 1;
constexpr float kPopupHiddenY = 1800;

}  // namespace

void HUDManager::Start() {
  MarqueeManager::instance().RegisterHud(*this);
  autoAdvancesToggle = autoAvancesGO->Get<ButtonPressed>();
  StartRoutine(SetUpWhenLoaded());
}

Routine HUDManager::SetUpWhenLoaded() {
  co_await UntilGameIsLoaded();
  const GameStatus& status = GameManager::instance().gameStatus;
  // With one bono only the switch between the top games is disabled; with none, both switches are.
  // Nothing is enabled here.
  if (status.bonos <= 1) changeGameTopBtn->interactable = false;
  if (status.bonos <= 0) changeGameBtn->interactable = false;
  UpdateBonosHUD();
  advanceAnimEnd = true;
  // Used by FlightSeconds while the collect button is held: a normal flight of 1 second then takes
  // 0.5.
  _doubleMovingValueTimeFast = _doubleMovingValueTime / 2;

  _originalAdvancesLocalY = _copyAdvancesGO->localPosition.y;
  _originalRetentionsLocalY = _copyRetentionsGO->localPosition.y;
  for (int note = 0; note < kNoteCount; ++note) {
    _originalAdvancesImgY[note] = _advanceImgs[note]->node().localPosition.y;
  }
}

// The slot driver may set the buttons' looks in the frame in which the game finishes loading.
void HUDManager::Awake() {
  _playButtonImg = playButton->buttonImg();
  _changeGameImg = changeGameBtn->node().Get<Image>();
}

// A gamble's buttons look dull while no choice is awaited, but not under the player's finger.
void HUDManager::Update() {
  for (const bool isUpOrBonus : {true, false}) {
    for (ButtonPressed* button : Popup(isUpOrBonus).buttons) {
      // Written in every frame for both popups, so a value set on these buttons elsewhere lasts
      // only until the next Update.
      button->thisButton()->interactable = canPlayUpDouble || button->isPressed;
    }
  }
}

void HUDManager::UpdateBonosHUD() {
  _bonosText->SetText(Brelix::IntToFormatString(GameManager::instance().gameStatus.bonos));
}

void HUDManager::SetPlayButtonSprites(bool isPlayButton) {
  const auto& [normal, inactive, pressed] = isPlayButton ? _playButtonSprites : _stopButtonSprites;
  playButton->SetSprites(normal, inactive, pressed);
}

void HUDManager::OfferStopButton() {
  playButton->SetButtonActive(true);
  playButton->SetInteractable(true);
  SetPlayButtonSprites(false);
}

void HUDManager::SetGameBtnState() {
  const bool isDown = GameManager::instance().gameStatus.cameraIsDown;
  // The button pictures the game it leads to, not the one in view: on the bottom game it shows the
  // top one.
  changeGameBtn->spriteState.disabled =
      isDown ? _changeGameToTopDisabled : _changeGameToBottomDisabled;
  _changeGameImg->sprite = isDown ? _changeGameToTopBlink : _changeGameToBottomBlink;
}

void HUDManager::SetChangeTopGameSprite() {
  const bool isLeft = GameManager::instance().gameStatus.cameraIsTopLeft;
  _changeGameTopImg->sprite = isLeft ? _changeToSpecialAgentTopImg : _changeToHalvoryTopImg;
}

void HUDManager::ActivaNormalHUD() {
  // Cleared first, so that the gamble buttons go dull while their popup slides out.
  canPlayUpDouble = false;
  _playHUD->SetActive(true);
  _retentionsHUD->SetActive(false);
  _advancesHUD->SetActive(false);
  if (_upOrBonusHUD->activeSelf()) {
    StartRoutine(HidePopupIE(true));
  } else if (IsDoubleHUDActive()) {
    StartRoutine(HidePopupIE(false));
  }
}

Routine HUDManager::ActivaBonosHUD() {
  const bool isDown = GameManager::instance().gameStatus.cameraIsDown;
  Node& panel = isDown ? *_bonosHUDBot : *_bonosHUDTop;
  Label& label = isDown ? *_bonosHUDBotTxt : *_bonosHUDTopTxt;
  // An active panel means that a count or flight is still running; a second call returns at once
  // instead of starting another.
  if (panel.activeSelf()) co_return;

  OdometerManager& odometer = OdometerManager::instance();
  const int won = WonBonos();
  bonosIsActive = true;
  panel.SetActive(true);
  // Covers the count alone, while `bonosIsActive` stays set through the pause and the flight as
  // well.
  _sumandoBonos = true;
  co_await odometer.IndividualOdometer(label, 0, won, kBonosCountSeconds, false,
                                       _audioClips[kBonosCount]);
  _sumandoBonos = false;
  co_await WaitSeconds(kBonosPauseSeconds);

  label.SetText("");
  co_await odometer.MoveValue(label, _bonosText, won, kBonosFlightSeconds);
  panel.SetActive(false);
  bonosIsActive = false;
}

void HUDManager::PlayClip(int clip) { AudioManager::instance().PlayClip(_audioClips[clip]); }

void HUDManager::StartAudioLoop(Clip clip) {
  // Automatic nudges that move nothing leave their loop on, and only one channel is remembered.
  StopAudioLoop();
  _audioChannel = AudioManager::instance().PlayClipInLoop(_audioClips[clip]);
}

void HUDManager::StopAudioLoop() { AudioManager::instance().StopClipLoop(_audioChannel); }

// True picks the up-or-bonus ladder, false the double. The result refers to the scene's own nodes,
// so their pointers must be set before the call.
HUDManager::GamblePopup HUDManager::Popup(bool isUpOrBonus) const {
  if (isUpOrBonus) {
    return {*_upOrBonusHUD, *_upOrBonusShadow, {_upOrBonusCobrarBtn, _upOrBonusArriesgarBtn}};
  }
  return {*_doubleOrBonusHUD,
          *_doubleOrBonusShadow,
          {_doubleOrBonusCobrarBtn, _doubleOrBonusArriesgarBtn}};
}

void HUDManager::TintControls(Color color) {
  // Only the strip that matches the switch's present state is tinted.
  Image* strip = autoAdvancesIsToggled ? _autoAdvancesTiraOnImg : _autoAdvancesTiraOffImg;
  for (Image* image : {_playButtonImg, strip, _autoAdvancesCartelImg, _changeGameImg}) {
    Tint(*image, color, _popupDeploymentTime);
  }
}

Routine HUDManager::ShowPopupIE(bool isUpOrBonus) {
  if (_isAnimating) co_return;
  _isAnimating = true;
  const GamblePopup popup = Popup(isUpOrBonus);
  TintControls(_tHUDColorIn);
  // Placed at its hidden height before it is activated, or it could show for a moment where it
  // last stood.
  popup.root.localPosition = {0, kPopupHiddenY};
  popup.shadow.SetEnabled(true);
  // Not awaited, but it takes as long as the slide below, so both end together.
  Tint(popup.shadow, _tPopupColorIn, _popupDeploymentTime);
  popup.root.SetActive(true);
  co_await MoveLocalY(popup.root, 0, _popupDeploymentTime).Ease(Ease::OutExpo);
  _isAnimating = false;
}

Routine HUDManager::HidePopupIE(bool isUpOrBonus) {
  if (_isAnimating) co_return;
  _isAnimating = true;
  const GamblePopup popup = Popup(isUpOrBonus);
  TintControls(kWhite);
  Tint(popup.shadow, _tPopupColorOut, _popupDeploymentTime);
  co_await MoveLocalY(popup.root, kPopupHiddenY, _popupDeploymentTime).Ease(Ease::InExpo);
  _isAnimating = false;
  for (ButtonPressed* button : popup.buttons) button->node().SetScale(1);
  popup.shadow.SetEnabled(false);
  // Deactivated only after the slide, so IsDoubleHUDActive still answers true while the double's
  // popup is on its way out.
  popup.root.SetActive(false);
}

}  // namespace zerrow
