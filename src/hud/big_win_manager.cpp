/*
 * Plays the big win overlay as one chain of awaited steps: StartBigWinAnimation resets the pieces,
 * shows the canvas, awaits PlayBigWin and hides the canvas again. PlayBigWin darkens the
 * background, brings the title in, counts the reward up from zero, holds it, and then reverses the
 * entrance. Tweens that are not awaited run beside the awaited count, fades and pauses, so the
 * time constants decide what overlaps.
 */
#include "hud/big_win_manager.h"

#include "platform/animation/tween.h"
#include "shell/odometer_manager.h"

namespace zerrow {
namespace {

constexpr float kTitleHiddenY = 1420;
constexpr float kTitleShownY = 425;
constexpr float kTitleSeconds = 1;
constexpr float kDarkness = 0.6f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kEnterSeconds = 0.5f;
constexpr float kCountSeconds = 3.7f;
constexpr float kRewardStartScale = 0.5f;
constexpr float kRewardPeakScale = 1.2f;
constexpr float kRewardSettleSeconds = 0.3f;
constexpr float kHoldSeconds = 3.5f;
constexpr float kLeaveSeconds = 0.5f;

}  // namespace

Routine BigWinManager::StartBigWinAnimation(std::int64_t rewardValue) {
  if (!_bigWinAnimator) _bigWinAnimator = node().Get<Animator>();
  _rewardValue = rewardValue;
  ResetAssets();
  _bigWinCanvas->SetEnabled(true);
  co_await PlayBigWin();
  _bigWinCanvas->SetEnabled(false);
}

void BigWinManager::ResetAssets() {
  _bigWinTitle->localPosition = {0, kTitleHiddenY};
  _bigWinAnimator->SetBool(kEnterParameter, false);
  _background->SetEnabled(false);
  _rewardText->SetText("0");
}

Routine BigWinManager::PlayBigWin() {
  if (!_isFading) {
    _background->SetEnabled(true);
    co_await FadeBackground(kDarkness);
  }

  Node& reward = _rewardText->node();
  reward.SetScale(kRewardStartScale);
  _bigWinAnimator->SetBool(kEnterParameter, true);
  co_await WaitSeconds(kEnterSeconds);

  MoveLocalY(*_bigWinTitle, kTitleShownY, kTitleSeconds).Ease(Ease::OutCubic);
  // Not awaited: the growth to 1.2 lasts exactly as long as the count below, and the return to 1
  // takes the first 0.3 seconds of the hold.
  Sequence(reward)
      .Append(Scale(reward, kRewardPeakScale, kCountSeconds))
      .Append(Scale(reward, 1, kRewardSettleSeconds));
  co_await OdometerManager::instance().IndividualOdometer(_rewardText, 0, _rewardValue,
                                                          kCountSeconds);
  co_await WaitSeconds(kHoldSeconds);

  _bigWinAnimator->SetBool(kEnterParameter, false);
  MoveLocalY(*_bigWinTitle, kTitleHiddenY, kTitleSeconds).Ease(Ease::OutCubic);
  if (!_isFading) {
    co_await FadeBackground(0);
    _background->SetEnabled(false);
  }
  // Lets the title finish leaving: its slide takes 1 second, of which the background fade has used
  // 0.5.
  co_await WaitSeconds(kLeaveSeconds);
}

Routine BigWinManager::FadeBackground(float alpha) {
  _isFading = true;
  co_await Tint(*_background, kBlack.WithAlpha(alpha), kFadeSeconds);
  _isFading = false;
}

}  // namespace zerrow
