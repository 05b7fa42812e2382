/*
 * Takes in the server's replies about the mission and decides what the player sees of it. A
 * mission reply is stored in the game settings with the server's time, then compared with the
 * saved end to tell whether the mission is new or past; from that follow the badge and the popup.
 * Calls made while loading wait for permission and stay quiet on errors, while later ones may
 * replace an open popup. Replies to collections only mark the stored record, which the panel's
 * rows read back before paying. The buttons are locked around popups, and each path needs someone
 * to unlock them.
 */
#include "missions/mission_absolute_controller.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/brelix.h"
#include "core/game_manager.h"
#include "core/lookups.h"
#include "core/signalr_manager.h"
#include "missions/game_notifications.h"
#include "missions/mission_manager.h"
#include "platform/runtime/services.h"
#include "platform/services/dates.h"
#include "platform/services/json.h"
#include "platform/services/preferences.h"
#include "shell/marquee_manager.h"

namespace zerrow {
namespace {

using PopupType = PopupManager::PopupType;
using MISSION_STATUS = MissionAbsoluteController::MISSION_STATUS;

// Names are picked by the status's numeric value, so their order must follow the enum's.
const char* ToString(MISSION_STATUS status) {
  constexpr const char* kNames[] = {"NULL", "OK", "ERROR"};
  return kNames[static_cast<int>(status)];
}

// Any JSON object reads as a record, an error's included; a mission is one that has an end.
std::optional<Mission> ReadMission(const HttpResponse& reply) {
  // The body of a failed reply is not read at all.
  if (reply.status != kHttpOk) return std::nullopt;
  std::optional<Mission> mission = json::Read<Mission>(reply.body);
  return mission && mission->endDate != DateTime{} ? mission : std::nullopt;
}

int ChallengesLeftToRedeem() {
  return static_cast<int>(std::ranges::count_if(MissionAbsoluteController::mission().challenges,
                                                &Challenge::CanRedeem));
}

void MarkCollected(bool& hasBeenCollected) {
  hasBeenCollected = true;
  GameManager::instance().apiManager.canDeleteChallengeStatus = true;
}

void LockButtons(bool locked) { MarqueeManager::instance().SetButtonsInteractables(!locked); }

ButtonNotification& Badge() { return *MarqueeManager::instance().missionsNotifications; }

// Closing a popup now would cost the player no reward. A pass that is itself waiting behind the
// mission's panel must not be waited for.
bool CanReplacePopup() {
  const PopupManager& popups = PopupManager::instance();
  if (popups._isAnimating) return false;
  // Only its own button releases the purchase lock, without which the shop cannot be left.
  if (popups.shownType() == PopupType::PURCHASE_ERROR) return false;
  if (const MissionManager* panel = MissionManager::GetInstance()) return !panel->IsRedeeming;
  return !GameManager::instance().gameNotifications->PassIsRunning();
}

// Shows that popup in place of any other but a failure's, whose retry starts everything afresh.
Routine ReplacePopup(PopupType popupType) {
  PopupManager& popups = PopupManager::instance();
  // Whoever else waits for the layer may get it first.
  do {
    co_await WaitUntil(CanReplacePopup);
    if (popups.IsShowingFailure()) co_return;
    // Repeated on each turn, because a notification pass that ends when the layer falls idle gives
    // the buttons back.
    LockButtons(true);
    co_await popups.HidePopupIE();
  } while (!popups.IsIdle());
  co_await popups.ShowPopupIE(popupType);
}

Routine UnlockWhenIdle() {
  co_await PopupManager::instance().UntilIdle();
  LockButtons(false);
}

// Shows the panel unless another popup has the layer. The panel would give the buttons back when
// it is left, so without it that falls to us.
Routine OfferPanel() {
  PopupManager& popups = PopupManager::instance();
  if (popups.IsIdle()) {
    LockButtons(true);
    // A popup of another kind is left alone. If a notification pass is running, nothing is locked
    // here, since the pass returns the buttons at its own end.
    co_await popups.ShowPopupIE(PopupType::MISSION);
  } else if (popups.shownType() != PopupType::MISSION &&
             !GameManager::instance().gameNotifications->PassIsRunning()) {
    LockButtons(true);
    co_await UnlockWhenIdle();
  }
}

}  // namespace

const Mission& MissionAbsoluteController::mission() {
  // A shared empty mission lets callers read the fields without first asking whether there is one.
  static const Mission kNone;
  const std::optional<Mission>& current = GameManager::instance().settings.mission;
  return current ? *current : kNone;
}

Challenge* MissionAbsoluteController::FindChallenge(int index) {
  std::optional<Mission>& current = GameManager::instance().settings.mission;
  // The result points into the stored mission, which the next reply may overwrite. It should be
  // looked up again after a wait rather than kept.
  if (!current || !HasIndex(current->challenges, index)) return nullptr;
  return &current->challenges[index];
}

void MissionAbsoluteController::GetChallenges(const HttpResponse& reply, bool isLoadingCall) {
  StartRoutine(GetChallengesIE(reply, isLoadingCall));
}

// The reply is taken by value, because the routine may outlive the reference that GetChallenges
// was given.
Routine MissionAbsoluteController::GetChallengesIE(HttpResponse reply, bool isLoadingCall) {
  Brelix::Log("GetChallenges... ");
  const std::optional<Mission> received = ReadMission(reply);
  // A failed reply leaves the earlier mission in place.
  if (received) GameManager::instance().settings.mission = received;
  // Saved before the state is worked out, because UpdateMissionState reads the time back from the
  // preferences.
  services().preferences->SetString(kServerTimeKey, FormatIsoDateTime(APIManager::DateOf(reply)));
  co_await ManageMissionState(isLoadingCall, received ? MISSION_STATUS::OK : MISSION_STATUS::ERROR);
}

void MissionAbsoluteController::CollectChallenge(const HttpResponse& reply, int index) {
  StartRoutine(CollectChallengeIE(reply.status, index));
}

Routine MissionAbsoluteController::CollectChallengeIE(int httpStatus, int index) {
  Brelix::Log(fmt::format("Collecting Challenge ... {}", index));
  Challenge* challenge = FindChallenge(index);
  // The record stays unmarked after a failure or for an unknown index, so the row that asked sees
  // no collection and pays nothing.
  if (!challenge || httpStatus != kHttpOk) co_return;
  MarkCollected(challenge->status.hasBeenCollected);
}

void MissionAbsoluteController::CollectMission(const HttpResponse& reply) {
  StartRoutine(CollectMissionIE(reply.status));
}

Routine MissionAbsoluteController::CollectMissionIE(int httpStatus) {
  Brelix::Log("Collecting mission ...");
  std::optional<Mission>& current = GameManager::instance().settings.mission;
  // As with a challenge, a failed reply leaves the mission uncollected.
  if (!current || httpStatus != kHttpOk) co_return;
  MarkCollected(current->hasBeenCollected);
}

void MissionAbsoluteController::UpdateMissionState() {
  Preferences& preferences = *services().preferences;
  const std::string storedEnd = preferences.GetString(kEndTimeKey);
  const std::string storedNow = preferences.GetString(kServerTimeKey);
  // Cut to whole seconds, so that an end of 12:00:00.4 does not differ from its own stored text at
  // the next comparison.
  const DateTime end = std::chrono::floor<std::chrono::seconds>(mission().endDate);
  Brelix::Log("--> PlayerPreferences MissionEndTime: " + storedEnd);
  Brelix::Log("--> PlayerPreferences ChallengesServerCurrentTime: " + storedNow);
  Brelix::Log("--> ServerEndTime: " + FormatIsoDateTime(end));

  // A stored end that cannot be read yields no date, which differs from every real one, so the
  // mission counts as new.
  isNewMission = ParseDateTime(storedEnd) != end;
  if (isNewMission) {
    Brelix::Log(" --> Hay una nueva misión ");
    // Saved at once, so the same end is no longer new at the next reply.
    preferences.SetString(kEndTimeKey, FormatIsoDateTime(end));
  }

  const std::optional<DateTime> serverTime = ParseDateTime(storedNow);
  // The end itself already counts as past. Without a readable server time the mission is taken as
  // current.
  isPastMission = serverTime && *serverTime >= end;
  Brelix::Log(fmt::format("La mision es antigua? {}", BoolText(isPastMission)));
}

Routine MissionAbsoluteController::ManageMissionState(bool isLoadingCall, MISSION_STATUS outcome) {
  status = outcome;
  Brelix::Log(fmt::format("MissionsStatus: {}", ToString(outcome)));
  if (outcome == MISSION_STATUS::OK) {
    // The order matters: the presentation below chooses by the flags worked out here.
    UpdateMissionState();
    SetMissionNotifications();
    co_await (isLoadingCall ? PresentAtStartUp() : PresentMission());
  } else if (outcome == MISSION_STATUS::ERROR && !isLoadingCall) {
    co_await ReportUnavailable(PopupType::OUT_OF_MISSIONS);
  }
  // Raised after any outcome of a loading call, an error included, but not before the presentation
  // has finished.
  if (isLoadingCall) canShowNotifications = true;
}

Routine MissionAbsoluteController::PresentAtStartUp() {
  // The reply may arrive before the game is ready to show anything, so the presentation is held
  // until then.
  co_await WaitUntil([this] { return canShowMissions; });
  PopupManager& popups = PopupManager::instance();
  if (isPastMission) {
    // If another popup is already up, the panel is skipped rather than waited for. The wait after
    // it lets a running animation finish before the caller goes on.
    if (popups.IsIdle()) co_await OfferPanel();
    co_await WaitWhile([&popups] { return popups._isAnimating; });
  } else if (isNewMission) {
    Brelix::Log("IS NEW MISSION");
    // Replaces the number that SetMissionNotifications has just put on the badge.
    Badge().UpdateBtnNotifications("!");
  }
}

Routine MissionAbsoluteController::PresentMission() {
  // The first reply after a reconnection updates the record and the badge but opens nothing.
  // Reading the flag also clears it, so the next reply is presented as usual.
  if (std::exchange(GameManager::instance()._signalRManager->comesFromReconnection, false)) {
    Brelix::Log("COMES FROM RECONNECTION!!");
    co_return;
  }
  AdvancePastMission();
  // A past mission that is being stepped through takes the place of an open popup; otherwise the
  // panel is only offered and gives way to one.
  co_await (displayOldStatus || canDeleteMission ? ReplacePopup(PopupType::MISSION) : OfferPanel());
  if (!isPastMission) canDeleteMission = false;
}

void MissionAbsoluteController::AdvancePastMission() {
  // Replies about a past mission alternate. With both flags down, the first raises
  // displayOldStatus; the second lowers it and raises canDeleteMission. PresentMission lowers
  // canDeleteMission once a mission that is not past has been presented.
  if (isPastMission) {
    if (displayOldStatus) canDeleteMission = true;
    displayOldStatus = !displayOldStatus;
  }
  constexpr char kRule[] = "::::::::::::::::::::::::::::";
  Brelix::Log(kRule);
  Brelix::Log(fmt::format("::: displayOldStatus ::: {}", BoolText(displayOldStatus)));
  Brelix::Log(fmt::format("::: isPastMission ::: {}", BoolText(isPastMission)));
  Brelix::Log(fmt::format("::: canDeleteMission ::: {}", BoolText(canDeleteMission)));
  Brelix::Log(kRule);
}

Routine MissionAbsoluteController::ReportUnavailable(PopupType popupType) {
  co_await ReplacePopup(popupType);
  // Only the lack of missions clears the badge; a mission that could not be fetched keeps its
  // count.
  if (popupType == PopupType::OUT_OF_MISSIONS) Badge().UpdateBtnNotifications(0);
  // ReplacePopup locked the buttons, and they are returned here once the popup is gone.
  co_await UnlockWhenIdle();
}

Routine MissionAbsoluteController::FetchForPanel() {
  bool answered = false;
  co_await GameManager::instance().apiManager.TrySendToServer(
      APICommands::GetChallenges(), APIManager::GET_CHALLENGES, &answered);
  // Started as this controller's own routine instead of being awaited, so it carries on even if
  // closing the popup ends the caller.
  if (!answered) StartRoutine(ReportUnavailable(PopupType::MISSION_NOT_AVAILABLE));
}

int MissionAbsoluteController::GetMissionNotifications() const {
  // The mission's own reward counts as one more: two challenges to redeem and a completed,
  // uncollected mission give 3.
  return ChallengesLeftToRedeem() + (IsMissionAvailableToRedeem() ? 1 : 0);
}

void MissionAbsoluteController::SetMissionNotifications() const {
  Brelix::Log("Setting Mission Notifications ...");
  Badge().UpdateBtnNotifications(GetMissionNotifications());
}

bool MissionAbsoluteController::IsMissionAvailableToRedeem() const {
  return mission().isCompleted && !mission().hasBeenCollected;
}

bool MissionAbsoluteController::AreThereChallengesLeftToRedeem() const {
  return ChallengesLeftToRedeem() > 0;
}

}  // namespace zerrow
