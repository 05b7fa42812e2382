#pragma once

#include <array>
#include <vector>

#include "minigames/minigame.h"

namespace zerrow {

// A minigame played with the revolver until its bullets (balas) are spent.
class ShootingMinigame : public Minigame {
 public:
  enum Pose { kLeft, kCentre, kRight, kPoseCount };

  Label* balasText = nullptr;
  Image* hand = nullptr;
  // By pose.
  std::array<Sprite, kPoseCount> idleHand;
  std::array<Sprite, kPoseCount> shootingHand;
  std::array<Sprite, kPoseCount> recoilHand;
  std::array<float, kPoseCount> handLean{};  // degrees
  float handMovementX = 50;
  float handMovementY = 40;
  float handIdleMovementTime = 0.75f;

 protected:
  // The sway, which pauses for each shot and stops when the game has finished.
  Routine IdleHandAnimation();
  Routine Aim(const Node* target, Pose pose);
  Routine Fire(Pose pose);
  // Ends once the hand shows its rest pose, while it is still on its way back.
  Routine LowerHand();

  void SpendBullet();
  // Posts `chosen` and leaves.
  Routine PlayEndAnimation(std::vector<int> chosen, AudioClip jingle);

  bool _isShooting = false;
  bool _isfinished = false;

 private:
  void ShowIdleHand(Pose pose);
};

}  // namespace zerrow
