/*
 * Moves the revolver hand and ends the game when the bullets are gone. `Aim`, `Fire` and
 * `LowerHand` make up one shot and are awaited in that order; `_isShooting` holds the sway back
 * meanwhile, and `_isfinished` ends it for good.
 */
#include "minigames/shooting_minigame.h"

#include "platform/runtime/frame.h"

namespace zerrow {
namespace {

constexpr float kRaiseSeconds = 1;
constexpr float kAimSeconds = 0.5f;
constexpr float kAimReach = 0.75f;  // of the way to the target; the lean points the rest
constexpr float kFireFrameSeconds = 0.1f;
constexpr float kLowerSeconds = 0.5f;
constexpr float kRestPoseDelay = 0.15f;

}  // namespace

Routine ShootingMinigame::IdleHandAnimation() {
  while (!_isfinished) {
    const Vec2 to{Random::Range(-handMovementX, handMovementX),
                  Random::Range(-handMovementY, handMovementY)};
    co_await MoveLocal(hand->node(), to, handIdleMovementTime).Ease(Ease::OutSine);
    co_await WaitWhile([this] { return _isShooting; });
  }
}

Routine ShootingMinigame::Aim(const Node* target, Pose pose) {
  // Stops the sway, which would otherwise pull the hand against the moves below.
  KillTweens(hand->node());
  ShowIdleHand(pose);
  // Not awaited: the raise takes 1 s, so the hand is still rising when the aim ends after 0.5 s.
  MoveLocalY(hand->node(), handMovementY, kRaiseSeconds).Ease(Ease::OutSine);
  // A target at x = 400 brings the hand to 300.
  co_await MoveWorldX(hand->node(), kAimReach * target->worldPosition().x, kAimSeconds)
      .Ease(Ease::OutSine);
}

Routine ShootingMinigame::Fire(Pose pose) {
  hand->sprite = shootingHand[pose];
  co_await WaitSeconds(kFireFrameSeconds);
  hand->sprite = recoilHand[pose];
  co_await WaitSeconds(kFireFrameSeconds);
  hand->sprite = idleHand[pose];
}

Routine ShootingMinigame::LowerHand() {
  MoveLocal(hand->node(), {}, kLowerSeconds).Ease(Ease::OutSine);
  co_await WaitSeconds(kRestPoseDelay);
  ShowIdleHand(kCentre);
}

void ShootingMinigame::ShowIdleHand(Pose pose) {
  hand->sprite = idleHand[pose];
  hand->node().rotation = handLean[pose];
}

void ShootingMinigame::SpendBullet() {
  --_playResult.bullets;
  // The last bullet leaves the text blank, not 0.
  balasText->SetText(_playResult.bullets < 1 ? "" : std::to_string(_playResult.bullets));
}

Routine ShootingMinigame::PlayEndAnimation(std::vector<int> chosen, AudioClip jingle) {
  _isAnimating = true;
  _isfinished = true;
  _instructions->SetText("¡NO HAY MAS BALAS!");
  StopMusic();
  Play(jingle);

  PlayMinigameRequestGallery request;
  request.payLoad.chosen = std::move(chosen);
  PostPick(std::move(request));
  co_await LeaveWhenDone();
}

}  // namespace zerrow
