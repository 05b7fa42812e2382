/*
 * Defines timed states and plays them. The builder calls append tracks, events and callbacks to a
 * state and return it for chaining; Play makes a state current, and LateUpdate then advances its
 * time, applies its tracks, fires the events passed and loops or moves on. Callbacks may call Play
 * themselves, so _entries counts entries to let LateUpdate notice.
 */
#include "platform/animation/animator.h"

#include "platform/runtime/frame.h"
#include "platform/ui/image.h"

namespace zerrow {

AnimatorState& AnimatorState::Track(std::function<void(float)> apply, Span span) {
  // A negative end stands for the state's full length.
  if (span.end < 0) span.end = _seconds;
  _tracks.push_back({span, std::move(apply)});
  return *this;
}

AnimatorState& AnimatorState::Frames(Image& image, std::vector<Sprite> frames) {
  const auto show = [&image, frames = std::move(frames)](float t) {
    // With 4 frames, progress 0.5 shows frame 2. Progress 1 would give 4, so the index is held at
    // 3.
    image.sprite = frames[std::min(frames.size() - 1, static_cast<size_t>(t * frames.size()))];
  };
  return Track(show, {.ease = Ease::Linear});
}

AnimatorState& AnimatorState::OnEnter(std::function<void()> callback) {
  _onEnter.push_back(std::move(callback));
  return *this;
}

AnimatorState& AnimatorState::EventAt(float seconds, std::function<void()> callback) {
  // An event set later than the state's end is moved to the end, or it would never be reached.
  _events.push_back({std::min(seconds, _seconds), std::move(callback)});
  return *this;
}

AnimatorState& AnimatorState::OnEnd(std::function<void()> callback) {
  return EventAt(_seconds, std::move(callback));
}

AnimatorState& AnimatorState::Loop() {
  _loops = true;
  return *this;
}

AnimatorState& AnimatorState::Then(std::string nextState) {
  _next = std::move(nextState);
  return *this;
}

void AnimatorState::Sample(float time) const {
  for (const auto& [span, apply] : _tracks) {
    if (time < span.start) continue;
    // From its end on a track keeps writing progress 1. This also spares a span of no length the
    // division by zero.
    apply(time < span.end ? Evaluate(span.ease, (time - span.start) / (span.end - span.start)) : 1);
  }
}

AnimatorState& Animator::AddState(const std::string& name, float seconds) {
  // A map does not move its entries, so this reference and _state stay valid as more states are
  // added.
  return _states.insert_or_assign(name, AnimatorState(seconds)).first->second;
}

AnimatorState& Animator::Idle(float seconds) {
  AnimatorState& state = AddState("Idle", seconds).Loop();
  Play("Idle");
  return state;
}

void Animator::OnBool(const std::string& name, bool value, std::string state) {
  _boolTransitions[{name, value}] = std::move(state);
}

void Animator::SetBool(const std::string& name, bool value) {
  // A bool not seen before counts as false, so setting it to false first triggers nothing.
  if (std::exchange(_bools[name], value) == value) return;
  const auto transition = _boolTransitions.find({name, value});
  if (transition != _boolTransitions.end()) Play(transition->second);
}

void Animator::Play(const std::string& state, float normalizedTime) {
  const auto found = _states.find(state);
  if (found == _states.end()) return;
  _state = &found->second;
  _time = normalizedTime * _state->_seconds;
  // Counts re-entry of the same state as well, which comparing _state could not reveal.
  ++_entries;
  for (const auto& callback : found->second._onEnter) callback();
}

void Animator::LateUpdate() {
  if (!_state) return;
  const AnimatorState& state = *_state;
  const float before = _time;
  _time += Time::Delta();
  state.Sample(_time);

  const unsigned entry = _entries;
  const float after = _time;
  for (const auto& [at, callback] : state._events) {
    // The end of the window is left out, so an event exactly at the new time waits for the next
    // frame instead of firing twice. The exit test below is strict for the same reason: an event
    // at the very end still fires before the state is left.
    if (before <= at && at < after) callback();
  }
  const bool leftByEvent = entry != _entries;
  // An event that entered a state has already set its time, which must not be looped or ended
  // here.
  if (leftByEvent || _time <= state._seconds) return;

  if (state._loops && state._seconds > 0) {
    // What is left over is kept for smoothness, unless it could skip an early event.
    _time = state._events.empty() ? std::fmod(_time, state._seconds) : 0;
    // Applied again so that this frame shows the loop's beginning, not its final values.
    state.Sample(_time);
  } else {
    // If no state has the next name, Play returns early and the animator stays stopped, with the
    // last values in place.
    _state = nullptr;
    Play(state._next);
  }
}

}  // namespace zerrow
