#pragma once

#include "core/mission_records.h"
#include "missions/reward_card.h"
#include "platform/ui/button.h"

namespace zerrow {

class ChallengesManager;
class MissionManager;

// One challenge's row in the mission panel, and the collection of its reward.
//
// The row's own image is its background. Its children are: 0 icon, 1 description, 2 redeem
// control, 3 reward, 4 progress bar (0 fill, 1 label), 5 title, 6 badge (0 caption).
class ChallengeController final : public RewardCard {
 public:
  void SetChallenge(const Challenge& challenge);
  void SetChallengeData(const Challenge& challenge);
  void RedeemChallenge();

 private:
  void Awake() override;
  void Update() override;
  void FindParts();
  void RefreshState();
  Routine DisplayBadge();

  ChallengesManager* _challengesManager = nullptr;
  MissionManager* _missionManager = nullptr;
  Challenge _challengeData;
  int _challengeIndex = 0;

  Image* _containerImg = nullptr;
  Image* _iconImg = nullptr;
  Node* _progressBar = nullptr;
  Image* _progressBarImg = nullptr;
  Label* _progressBarTMP = nullptr;
  Button* _reedemBtnGO = nullptr;
};

}  // namespace zerrow
