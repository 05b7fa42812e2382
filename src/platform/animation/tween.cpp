/*
 * Builds tweens that move, scale, turn, resize or recolour things over time. The helpers wrap a
 * target's value in a function of progress, and `Animate` puts that function into a shared state
 * and registers it with the runtime's tween player, which drives it frame by frame. Handles and
 * sequences work on that same state, so a change made through a handle reaches the running tween.
 */
#include "platform/animation/tween.h"

#include <optional>

#include "platform/runtime/frame.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/image.h"

namespace zerrow {
namespace {

// `value` is a member of `target`, so it lives as long as the tween does.
template <class T>
Tween AnimateTo(const Object& target, T& value, T to, float seconds) {
  return Animate(target, seconds, [&value, to, from = std::optional<T>()](float t) mutable {
    // The start is read at the first call, not at creation, so a tween waiting in a sequence sets
    // out from where the ones before it left the value.
    if (!from) from = value;
    value = Lerp(*from, to, t);
  });
}

// `axes` holds 1 for each axis that moves, and 0 for one that is left to others.
Tween MoveInWorld(Node& node, Vec2 to, Vec2 axes, float seconds) {
  return Animate(node, seconds, [&node, to, axes, from = std::optional<Vec2>()](float t) mutable {
    const Vec2 now = node.worldPosition();
    if (!from) from = now;
    // On an axis of 1 this gives the interpolated position, on an axis of 0 the current one.
    // Reading the position afresh each frame lets something else move the node along the other
    // axis meanwhile.
    node.SetWorldPosition(now + (Lerp(*from, to, t) - now) * axes);
  });
}

}  // namespace

Tween Tween::Ease(zerrow::Ease ease) const {
  _state->ease = ease;
  return *this;
}

Tween Tween::OnComplete(const Object& owner, std::function<void()> callback) const {
  // There is room for one listener and one callback, so a second call replaces the first.
  _state->listener = &owner;
  _state->onComplete = std::move(callback);
  return *this;
}

bool Tween::IsPlaying() const { return _state && _state->IsPlaying(); }

void Tween::Kill() const {
  if (_state) _state->Kill();
}

Wait Tween::operator co_await() const {
  return Wait([tween = *this] { return !tween.IsPlaying(); });
}

// A sequence is itself a tween without a function of its own. Its length starts at zero and grows
// with what is added.
Sequence::Sequence(const Object& target) : Tween(Animate(target, 0, {})) {}

Sequence& Sequence::Append(const Tween& tween) {
  _lastStart = _state->seconds;
  return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) {
  TweenState& member = *tween._state;
  // The player skips members, because the sequence advances them itself; otherwise they would
  // advance twice a frame.
  member.isMember = true;
  // Negative elapsed time is the delay before the start. After appending tweens of 0.5 and 0.3
  // seconds, the second stands at -0.5 and the length is 0.3 + 0.5 = 0.8. The member's length is
  // read now, so fill a nested sequence before adding it.
  member.elapsed -= _lastStart;
  _state->seconds = std::max(_state->seconds, member.seconds - static_cast<float>(member.elapsed));
  _state->members.push_back(tween._state);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  _state->seconds += seconds;
  return *this;
}

Tween Animate(const Object& target, float seconds, std::function<void(float)> apply) {
  auto state = std::make_shared<TweenState>();
  state->target = &target;
  state->seconds = seconds;
  state->apply = std::move(apply);
  Runtime::Get().tweens().Add(state);
  return Tween(state);
}

Tween MoveLocal(Node& node, Vec2 to, float seconds) {
  return AnimateTo(node, node.localPosition, to, seconds);
}
Tween MoveLocalX(Node& node, float to, float seconds) {
  return AnimateTo(node, node.localPosition.x, to, seconds);
}
Tween MoveLocalY(Node& node, float to, float seconds) {
  return AnimateTo(node, node.localPosition.y, to, seconds);
}

Tween MoveWorld(Node& node, Vec2 to, float seconds) {
  return MoveInWorld(node, to, {1, 1}, seconds);
}
Tween MoveWorldX(Node& node, float to, float seconds) {
  return MoveInWorld(node, {to, 0}, {1, 0}, seconds);
}

Tween Scale(Node& node, Vec2 to, float seconds) {
  return AnimateTo(node, node.localScale, to, seconds);
}
Tween Scale(Node& node, float to, float seconds) { return Scale(node, {to, to}, seconds); }
Tween ScaleX(Node& node, float to, float seconds) {
  return AnimateTo(node, node.localScale.x, to, seconds);
}

Tween Rotate(Node& node, float toDegrees, float seconds) {
  return AnimateTo(node, node.rotation, toDegrees, seconds);
}
Tween Resize(Node& node, Vec2 to, float seconds) { return AnimateTo(node, node.size, to, seconds); }

Tween Fade(Graphic& graphic, float toAlpha, float seconds) {
  return AnimateTo(graphic, graphic.color.a, toAlpha, seconds);
}
Tween Tint(Graphic& graphic, Color to, float seconds) {
  return AnimateTo(graphic, graphic.color, to, seconds);
}
Tween Fill(Image& image, float toAmount, float seconds) {
  return AnimateTo(image, image.fillAmount, toAmount, seconds);
}

Tween ShakePosition(Node& node, float seconds, float strength, int vibrato, float randomness) {
  const int jolts = std::max(2, static_cast<int>(seconds * vibrato));
  std::vector<Vec2> offsets(jolts + 1);
  float angle = Random::Range(0.f, 360.f);
  // The first and last offsets stay zero, so the shake starts and ends at rest. With 10 jolts the
  // strength falls from 10/10 at the first to 2/10 at the ninth.
  for (int i = 1; i < jolts; ++i) {
    offsets[i] = Direction(angle) * (strength * (jolts - i + 1) / jolts);
    angle += 180 + Random::Range(-randomness, randomness);
  }
  const auto shake = [&node, offsets, jolts, rest = std::optional<Vec2>()](float t) mutable {
    if (!rest) rest = node.localPosition;
    // At t = 0.25 with 10 jolts, this is halfway from offset 2 to 3. The clamp keeps t = 1 on the
    // last pair, which ends at zero.
    const int i = std::clamp(static_cast<int>(t * jolts), 0, jolts - 1);
    node.localPosition = *rest + Lerp(offsets[i], offsets[i + 1], t * jolts - i);
  };
  return Animate(node, seconds, shake).Ease(Ease::Linear);
}

void KillTweens(const Object& target) { Runtime::Get().tweens().KillAllOf(target); }

}  // namespace zerrow
