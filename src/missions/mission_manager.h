#pragma once

#include "missions/reward_card.h"
#include "platform/runtime/audio_source.h"
#include "shell/button_bright_one_press.h"

namespace zerrow {

class ChallengesManager;
class ClockManager;
class MissionProgressManager;

// The panel of the MISSION popup. It shows the mission of the settings, collects its chest once
// every challenge has been collected, and gives the top bar's buttons back when it is left.
class MissionManager final : public RewardCard {
 public:
  // A collection is running, the chest's or a row's. Nothing else may start, and nobody may leave.
  bool IsRedeeming = false;

  // Carries an image and a button. Its child 1 holds the texts (0: title and description), the
  // chest (2) and the badge with its caption (3); child 1 of its child 2 is the reward.
  Node* _header = nullptr;
  Label* _title = nullptr;
  Label* _minBet = nullptr;
  Sprite _normalMissionImg;
  Sprite _completedMissionImg;
  Sprite _reedemedMissionImg;
  AudioClip _chestOpensAC;
  Sprite _chestClosed;
  Sprite _chestOpened;
  Vec2 _chestAnimScale{1, 1};
  float _chestAnimSpeed = 1;  // seconds for one pulse
  float _chestWaitTime = 1;
  Button* _exitBtn = nullptr;
  ClockManager* _clockManager = nullptr;
  ChallengesManager* _challengesManager = nullptr;
  MissionProgressManager* _missionProgressManager = nullptr;
  ButtonBrightOnePress* _missionButtonBright = nullptr;

  // The panel that is up, if one is.
  static MissionManager* GetInstance() { return _instance.get(); }

  void SetMissionData();
  void ExitBtnAction();
  // A collection is running, or the panel is on its way out.
  bool IsBusy() const { return IsRedeeming || _exitBtnPressed; }
  // The end of every collection. The last reward of a past mission asks what comes next.
  Routine FinishCollection();

 private:
  void Awake() override { _instance = this; }
  void Start() override;
  void Update() override;

  void SetMission();
  void FindHeaderParts();
  void RefreshHeader();
  void SetHeaderBackground();
  Routine PulseChest();
  void RedeemMission();
  Routine DisplayBadge();
  bool CanLeave() const;
  Routine Leave();

  static inline Ref<MissionManager> _instance;

  Button* _missionBtn = nullptr;
  Image* _headerImg = nullptr;
  Image* _chestImg = nullptr;
  Node* _chestTrans = nullptr;
  RoutineHandle _chestPulse;
  bool _exitBtnPressed = false;
};

}  // namespace zerrow
