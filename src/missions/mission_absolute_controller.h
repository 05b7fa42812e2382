#pragma once

#include "core/mission_records.h"
#include "platform/runtime/single_instance.h"
#include "platform/services/http_client.h"
#include "shell/popup_manager.h"

namespace zerrow {

// Keeps the day's mission for the whole run. It takes the challenge service's replies, works out
// whether the mission is new or past, keeps the top bar's badge, and opens the MISSION popup.
//
// A mission ends over three replies: the past mission is shown for collection
// (`displayOldStatus`), shown again with nothing left (`canDeleteMission`), and then replaced by
// the next one.
class MissionAbsoluteController final : public SingleInstance<MissionAbsoluteController> {
 public:
  static constexpr char kTemplate[] = "PrefabsBrelix/MissionManager";
  // Preferences, both ISO dates.
  static constexpr char kEndTimeKey[] = "MissionEndTime";
  static constexpr char kServerTimeKey[] = "ChallengesServerCurrentTime";

  // The outcome of a fetch. `NULL_STATUS` is before the first.
  enum class MISSION_STATUS { NULL_STATUS, OK, ERROR };

  bool isNewMission = false;   // this device has not seen its end date before
  bool isPastMission = false;  // by the server's clock
  bool displayOldStatus = false;
  bool canDeleteMission = false;
  // The start-up handshake: the home screen sets the first, and waits for the second.
  bool canShowMissions = false;
  bool canShowNotifications = false;
  // The text of rewards that have been collected, and of those that have not.
  Color _unavailableOpacityColor = kWhite;
  Color _availableOpacityColor = kWhite;
  MISSION_STATUS status = MISSION_STATUS::NULL_STATUS;

  // The mission in the settings, or an empty one. Any reply may replace it.
  static const Mission& mission();
  // Null when the mission has no challenge at that position.
  static Challenge* FindChallenge(int index);

  void GetChallenges(const HttpResponse& reply, bool isLoadingCall);
  void CollectChallenge(const HttpResponse& reply, int index);
  void CollectMission(const HttpResponse& reply);

  Routine ManageMissionState(bool isLoadingCall, MISSION_STATUS outcome);
  void UpdateMissionState();
  // A fetch on behalf of a panel that cannot be left without it. When no reply comes, the panel
  // gives way to MISSION_NOT_AVAILABLE.
  Routine FetchForPanel();

  // How many rewards wait to be collected, and that number on the top bar's badge.
  int GetMissionNotifications() const;
  void SetMissionNotifications() const;
  bool IsMissionAvailableToRedeem() const;
  bool AreThereChallengesLeftToRedeem() const;

 private:
  void Awake() override { Register(); }

  Routine GetChallengesIE(HttpResponse reply, bool isLoadingCall);
  // Neither waits, so the sender of a collect finds its outcome as soon as the send returns.
  Routine CollectChallengeIE(int httpStatus, int index);
  Routine CollectMissionIE(int httpStatus);
  Routine PresentAtStartUp();
  Routine PresentMission();
  void AdvancePastMission();
  Routine ReportUnavailable(PopupManager::PopupType popupType);
};

}  // namespace zerrow
