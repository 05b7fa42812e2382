// Starting a play, sending its requests and ending it.
#include "core/api_commands.h"
#include "hud/bet_advisor_manager.h"
#include "hud/bet_manager.h"
#include "hud/combo_manager.h"
#include "platform/runtime/scenes.h"
#include "shell/button_pressed.h"
#include "shell/popup_manager.h"
#include "slot/main_script.h"
#include "slot/minigame_selector.h"
#include "slot/play_trap_manager.h"
#include "slot/reels_manager.h"
#include "slot/slot_context.h"

namespace zerrow {

using namespace slot;

namespace {

Routine Send(GameRequest request) {
  return Game().apiManager.SendToServer(std::move(request), APIManager::GET_PLAY_RESULT);
}

GameRequest SpinRequest() {
  const PlayRequest play = State().SendPlay();
  return State().cameraIsDown ? APICommands::PreparePlay(play) : APICommands::PreparePlayTop(play);
}

GameRequest ForcedSpinRequest(const PlayTrapManager& tool) {
  const bool bottom = State().cameraIsDown;
  if (tool.playTrapIsDistribution) {
    const std::string body = tool.SendPlayTrapDistribution();
    return bottom ? APICommands::PreparePlayTrapDistribution(body)
                  : APICommands::PreparePlayTopTrapDistribution(body);
  }
  const PlayTrapRequest body = tool.SendPlayTrap();
  return bottom ? APICommands::PreparePlayTrap(body) : APICommands::PreparePlayTopTrap(body);
}

}  // namespace

bool MainScript::IsForcedPlay() const { return _playtrapManager && _playtrapManager->playTraping; }

bool MainScript::IsDrawOnReels() const {
  return _reelsManager->animatingWildFix || _reelsManager->animatingProgresivoTop;
}

bool MainScript::CheckBeforePlaying(bool playPressed) {
  APIManager& client = Game().apiManager;
  // The reply that offered the holds still holds the client, and the play button sends them.
  const bool holdsWait = State().status == RETENTIONS && _retReady;
  if (holdsWait) client.SendToServerTrue();
  if (IsForcedPlay()) return true;
  return (_tt || (holdsWait && playPressed)) && !State().cameraIsMoving && client.CanSendToServer &&
         !_reelsManager->reelsAreMoving;
}

void MainScript::SetButtonsInteractables(bool isInteractable) {
  MarqueeManager& marquee = MarqueeManager::instance();
  marquee.busySlot = isInteractable ? nullptr : this;
  marquee.SetButtonsInteractables(isInteractable);
  _comboBetPaytable->SetButtonsActive(isInteractable);
}

void MainScript::LockControls() {
  SetButtonsInteractables(false);
  SetTiradaTerminada(false);
}

// False, with the popup that says why, when the player cannot pay for a new spin.
bool MainScript::CheckFunds() {
  const GameStatus& state = State();
  if (state.CanPay(state.bet)) return true;
  using enum PopupManager::PopupType;
  PopupManager::instance().ShowPopup(state.bank >= state.bet ? NO_BONUS : NO_CREDITS);
  return false;
}

void MainScript::PlayBtn() {
  // A spin sent while the scene is being left would be paid for and never shown.
  if (Scenes::IsLoading() || !CheckBeforePlaying(true)) return;
  if (State().status == NORMAL && !IsDrawOnReels() && !CheckFunds()) {
    // No play will end to re-arm the one-press button.
    Hud().playButton->SetButtonActive(true);
    return;
  }

  if (State().status == RETENTIONS) SetRetentionsAreReady(false);
  LockControls();
  if (_betAdvisorManager->_isDeployed) StartRoutine(_betAdvisorManager->CloseToaster());
  if (_aSourcePrize.IsPlaying()) StartRoutine(FadeOutPrizeSound());
  PlaySpinSound();

  if (IsDrawOnReels()) {
    Hud().SetPlayButtonSprites(true);
    _reelsManager->reelsAreRandom = false;
  } else if (_minigameSelector->sorteando) {
    Hud().SetPlayButtonSprites(true);
    _minigameSelector->sorteando = false;
    StartRoutine(FinSoundSorteo());
  } else {
    _reelsManager->BlurShow(true);
    StartRoutine(SendClickToServer());
  }
}

void MainScript::PlayUpDoubleOrBonus(bool keep) {
  if (!Hud().canPlayUpDouble) return;
  Hud().canPlayUpDouble = false;
  LockControls();
  _playerKeepsMoney = keep;
  StartRoutine(SendClickToServer());
}

void MainScript::StartPlayTrap() {
  LockControls();
  Hud().playButton->SetButtonActive(false);
  _reelsManager->BlurShow(true);
}

// Sends the one request that the status calls for, and ends when its reply has been handled.
Routine MainScript::SendClickToServer() {
  const GameStatus& state = State();
  switch (state.status) {
    case RETENTIONS:
      return SendRetentions();
    case ADVANCES:
      return SendAdvances();
    case UP_OR_BONUS:
      return Send(APICommands::PreparePlayUpOrBonus(state.SendPlayUpOrBonus(_playerKeepsMoney)));
    case DOUBLE_OR_BONUS:
      return Send(
          APICommands::PreparePlayDoubleOrBonus(state.SendPlayDoubleOrBonus(_playerKeepsMoney)));
    case NORMAL:
    case MINIGAME:
      break;
  }
  return state.status == NORMAL || IsForcedPlay() ? SendSpin() : Routine();
}

Routine MainScript::SendRetentions() {
  _retentionsDateTime = DeviceNow();
  _reelsManager->ResetShinningFigures();
  Hud().StopBlinkingIvy();
  Hud().HideRetentionsCopy();
  return Send(APICommands::PreparePlayRetentions(State().SendPlayRetentions()));
}

Routine MainScript::SendAdvances() {
  SetAdvancesOpen(false);
  // The result would shake a strip that is still moving, and leave it between two figures.
  co_await WaitWhile([this] { return _reelsManager->reelsAreMoving; });
  if (Hud().autoAdvancesIsToggled) {
    co_await _reelsManager->PlayAutoAdvances();
    // A sequence with no nudge in it leaves the loop sounding and the HUD busy.
    if (State().usedAdvances == 0) Hud().StopAudioLoop();
    Hud().advanceAnimEnd = true;
  }
  co_await Send(APICommands::PreparePlayAdvances(State().SendPlayAdvances()));
  _reelsManager->SetReelsAdvanceShadow(false);
  Hud().ActivaNormalHUD();
  Hud().DisableEndAdvancesButton();
  Hud().autoAdvancesToggle->SetButtonActive(true);
  State().usedAdvances = 0;
}

Routine MainScript::SendSpin() {
  State().ChargeBetAfterPlay();
  return Send(IsForcedPlay() ? ForcedSpinRequest(*_playtrapManager) : SpinRequest());
}

// From now on a press of the play button is accepted.
void MainScript::ReleasePlay() {
  SetTiradaTerminada(true);
  Game().apiManager.SendToServerTrue();
}

void MainScript::EndPlay() {
  ReleasePlay();
  TiradaEndCheck();
}

void MainScript::TiradaEndCheck() {
  GameStatus& state = State();
  state.UpdateMarqueeValues();
  if (!state.cameraIsDown && state.bonos <= 0) {
    Hud().changeGameBtn->interactable = false;
    SinBonosShowWarning();
    GameBtn(true);
  } else if (!state.cameraIsDown && !state.cameraIsTopLeft && state.bonos == 1) {
    Hud().changeGameTopBtn->interactable = false;
    SinBonosShowWarning();
    GameTopBtn(true);
  }
  if (state.bank < state.minBet()) {
    _betManager->DisableBets();
  } else {
    _betManager->CheckIfUserCanBet();
  }
  // A forced switch gives the controls back itself, when it is over.
  if (!state.cameraIsMoving) SetButtonsInteractables(true);
}

}  // namespace zerrow
