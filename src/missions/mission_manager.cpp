/*
 * Runs the mission panel from its first frame to its exit. Start fills the challenge rows and the
 * progress bar, then the header, whose look follows from whether the chest can be collected.
 * Pressing the chest sends the request, pays the prize and ends in FinishCollection, which may
 * fetch the next mission. IsRedeeming and _exitBtnPressed together make the panel busy, and that
 * state keeps collections and exits from overlapping.
 */
#include "missions/mission_manager.h"

#include <fmt/core.h>

#include "core/brelix.h"
#include "core/game_manager.h"
#include "missions/challenges_manager.h"
#include "missions/clock_manager.h"
#include "missions/mission_absolute_controller.h"
#include "missions/mission_progress_manager.h"
#include "platform/runtime/frame.h"
#include "shell/audio_manager.h"
#include "shell/marquee_manager.h"

namespace zerrow {
namespace {

MissionAbsoluteController& Missions() { return MissionAbsoluteController::instance(); }

const Mission& mission() { return MissionAbsoluteController::mission(); }

// The chest is the last reward: it waits until every challenge has been collected.
bool ChestIsReady() {
  return Missions().IsMissionAvailableToRedeem() && !Missions().AreThereChallengesLeftToRedeem();
}

}  // namespace

void MissionManager::Start() {
  const Mobile& mobile = GameManager::instance().settings.mobile;
  const int minBet = mobile.challengeSettings.minBet;
  // The setting counts bets from 1, so 1 picks bets[0]. A value of 0, or one beyond the list,
  // leaves the label as it is.
  if (minBet >= 1 && minBet <= std::ssize(mobile.bets)) {
    _minBet->SetText(Brelix::IntToFormatString(mobile.bets[minBet - 1]));
  }
  _challengesManager->SetChallenges();
  _missionProgressManager->SetProgressValues(false, mission().challenges);
  SetMission();
}

void MissionManager::Update() {
  _exitBtn->interactable = !IsBusy();
  // A past mission is left only through the exit, which fetches the next one.
  if (Input::BackPressed() && CanLeave() && !Missions().canDeleteMission &&
      !Missions().isPastMission) {
    ExitBtnAction();
  }
}

// Binds the chest's button and, for a past mission, decides whether the player may leave. While
// something must be collected the exit is hidden.
void MissionManager::SetMission() {
  _missionBtn = _header->Get<Button>();
  _missionBtn->onClick.Bind(*this, &MissionManager::RedeemMission);

  MissionAbsoluteController& missions = Missions();
  if (missions.isPastMission) {
    // An available chest always holds the player here. Uncollected challenges do so only until
    // canDeleteMission is set.
    const bool mustCollect =
        missions.IsMissionAvailableToRedeem() ||
        (missions.AreThereChallengesLeftToRedeem() && !missions.canDeleteMission);
    _exitBtn->node().SetActive(!mustCollect);
    if (mustCollect) {
      Brelix::Log("La mission es pasada y hay elementos pendientes de redimir ...");
    } else {
      // Makes ExitBtnAction fetch the next mission instead of closing the popup, and keeps the
      // back key from leaving.
      missions.canDeleteMission = true;
      Brelix::Log("La mission es pasada pero no hay nada por redimir ...");
    }
  }

  // The parts must be found first, because SetMissionData writes through these pointers.
  FindHeaderParts();
  SetMissionData();
}

// Each list is a path of child positions from the header: {1, 3, 0} goes to child 1, then its
// child 3, then that node's child 0.
void MissionManager::FindHeaderParts() {
  _headerImg = _header->Get<Image>();
  _titleTMP = PartAt<Label>(*_header, {1, 0, 0});
  _descriptionTMP = PartAt<Label>(*_header, {1, 0, 1});
  _chestImg = PartAt<Image>(*_header, {1, 2});
  _chestTrans = &_chestImg->node();
  _badgeImg = PartAt<Image>(*_header, {1, 3});
  _badgeTextImg = PartAt<Image>(*_header, {1, 3, 0});
  _rewardTMP = PartAt<Label>(*_header, {2, 1});
}

// Also called by MissionProgressManager after the last bullet, to redraw the header with the
// mission completed.
void MissionManager::SetMissionData() {
  _titleTMP->SetText(mission().title);
  _descriptionTMP->SetText(mission().description);
  Brelix::Log(fmt::format("AreChallengesCollected? {}",
                          BoolText(!Missions().AreThereChallengesLeftToRedeem())));
  _title->SetText(Missions().isPastMission ? "MISIONES PASADAS" : "MISIONES DE HOY");
  RefreshHeader();
  if (mission().hasBeenCollected) ShowBadge();
  ShowPrize(mission().prize);
  _clockManager->SetCoolDown();
}

void MissionManager::RefreshHeader() {
  const bool ready = ChestIsReady();
  const bool collected = mission().hasBeenCollected;
  _missionBtn->interactable = ready;
  _missionButtonBright->AnimateButton = ready;
  // Before the background, since arming the widget puts back the picture it started with.
  _missionButtonBright->SetButtonActive(ready);
  SetTextColors(collected);
  SetHeaderBackground();
  _chestImg->sprite = collected ? _chestOpened : _chestClosed;

  if (!ready) return;
  _missionButtonBright->ApplyBright();
  _missionButtonBright->ScaleButtonAnim();
  // The handle keeps a later refresh from starting a second pulse on the same chest.
  if (!_chestPulse) _chestPulse = StartRoutine(PulseChest());
}

// Picks one of three pictures: normal while the mission is incomplete or challenges wait to be
// collected, completed while the chest is ready, and redeemed otherwise.
void MissionManager::SetHeaderBackground() {
  const bool ready = ChestIsReady();
  if (!mission().isCompleted || Missions().AreThereChallengesLeftToRedeem()) {
    _headerImg->sprite = _normalMissionImg;
  } else {
    _headerImg->sprite = ready ? _completedMissionImg : _reedemedMissionImg;
  }
  // The completed background has lettering of its own.
  _titleTMP->SetEnabled(!ready);
  _descriptionTMP->SetEnabled(!ready);
}

// Each half of the pulse takes half of _chestAnimSpeed, so a value of 1 means 0.5 seconds up and
// 0.5 down. The collected flag is checked after shrinking, so the chest comes to rest at scale 1.
Routine MissionManager::PulseChest() {
  while (_missionButtonBright->isActive()) {
    co_await Scale(*_chestTrans, _chestAnimScale, _chestAnimSpeed / 2);
    co_await Scale(*_chestTrans, 1, _chestAnimSpeed / 2);
    if (mission().hasBeenCollected) co_return;
    co_await WaitSeconds(_chestWaitTime);
  }
}

void MissionManager::RedeemMission() {
  if (IsBusy() || !_missionButtonBright->AnimateButton) return;
  // Set before the routine starts, so a second press is turned away while the request is under
  // way.
  IsRedeeming = true;
  StartRoutine(DisplayBadge());
}

Routine MissionManager::DisplayBadge() {
  // Whatever becomes of the request, the mission's own flag tells.
  bool answered = false;
  co_await GameManager::instance().apiManager.TrySendToServer(
      APICommands::CollectMission(), APIManager::COLLECT_MISSION, &answered);
  // An accepted collection has already set hasBeenCollected, so the chest opens and the texts
  // change colour before the coins roll.
  RefreshHeader();
  if (answered && mission().hasBeenCollected) {
    AudioManager::instance().PlayClip(_chestOpensAC);
    co_await PayOut(mission().prize);
    Missions().SetMissionNotifications();
  }
  // Runs after a failed request too, since this is where IsRedeeming is cleared.
  co_await FinishCollection();
}

Routine MissionManager::FinishCollection() {
  MissionAbsoluteController& missions = Missions();
  // A past mission with rewards still waiting stays on the panel; only when the count reaches 0 is
  // the server asked again.
  if (missions.isPastMission && missions.GetMissionNotifications() == 0) {
    Brelix::Log("COBRANDO LA MISION PASADA ...");
    missions.displayOldStatus = true;
    co_await missions.FetchForPanel();
  }
  // Cleared after the fetch, so the panel stays busy while the reply is awaited.
  IsRedeeming = false;
}

bool MissionManager::CanLeave() const {
  return !IsBusy() && !PopupManager::instance()._isAnimating;
}

void MissionManager::ExitBtnAction() {
  if (!CanLeave()) return;
  // Not cleared in this class: the panel stays busy from here on, which also disables the exit
  // button in Update.
  _exitBtnPressed = true;
  StartRoutine(Missions().canDeleteMission ? Missions().FetchForPanel() : Leave());
}

Routine MissionManager::Leave() {
  // The top bar's buttons come back only once the popup has finished hiding.
  co_await PopupManager::instance().HidePopupIE();
  MarqueeManager::instance().SetButtonsInteractables(true);
}

}  // namespace zerrow
