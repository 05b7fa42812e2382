#include "platform/animation/tween_player.h"

namespace zerrow {

void TweenState::Advance(double delta) {
  // Frame times are floats, so their sum may fall just short of a round duration.
  constexpr double kTolerance = 1e-5;
  if (!IsPlaying()) return;
  elapsed += delta;
  if (elapsed < 0) return;

  const bool finished = !(elapsed < seconds - kTolerance);
  const double membersDelta = finished ? seconds + delta : std::min(delta, elapsed);
  for (size_t i = 0; i < members.size(); ++i) members[i]->Advance(membersDelta);
  if (apply) apply(finished ? 1 : Evaluate(ease, static_cast<float>(elapsed / seconds)));
  if (!finished || over) return;
  over = true;
  if (listener) onComplete();
}

void TweenState::Kill() {
  over = true;
  for (const auto& member : members) member->Kill();
}

void TweenPlayer::Step(float seconds) {
  // One made by a completion callback begins in the next frame.
  const size_t count = _tweens.size();
  for (size_t i = 0; i < count; ++i) {
    if (!_tweens[i]->isMember) _tweens[i]->Advance(seconds);
  }
  std::erase_if(_tweens, [](const auto& tween) {
    if (tween->IsPlaying()) return false;
    tween->Kill();
    return true;
  });
}

void TweenPlayer::KillAllOf(const Object& target) {
  for (const auto& tween : _tweens) {
    if (tween->target.get() == &target) tween->Kill();
  }
}

}  // namespace zerrow
