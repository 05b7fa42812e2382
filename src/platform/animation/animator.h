#pragma once

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/animation/ease.h"
#include "platform/runtime/component.h"
#include "platform/ui/sprite.h"

namespace zerrow {

class Image;

// The stretch of a state, in seconds, that a track plays in. By default all of it.
struct Span {
  float start = 0;
  float end = -1;
  Ease ease = Ease::OutQuad;
};

// A timeline of tracks and events. A track writes from its start on and then holds its last
// value; a later track overrides an earlier one. Tracks keep plain references, so they may only
// touch things that live as long as the animator.
class AnimatorState {
 public:
  explicit AnimatorState(float seconds) : _seconds(seconds) {}

  // Calls `apply` with the eased progress, from 0 to 1.
  AnimatorState& Track(std::function<void(float)> apply, Span span = {});

  // For a float, a Vec2 or a Color: `Animate(sign.localPosition.y, 900, 0)`.
  template <class T>
  AnimatorState& Animate(T& value, std::type_identity_t<T> from, std::type_identity_t<T> to,
                         Span span = {}) {
    return Track([&value, from, to](float t) { value = Lerp(from, to, t); }, span);
  }

  // From whatever the value is when the state is entered.
  template <class T>
  AnimatorState& AnimateTo(T& value, std::type_identity_t<T> to, Span span = {}) {
    auto from = std::make_shared<T>();
    OnEnter([&value, from] { *from = value; });
    return Track([&value, from, to](float t) { value = Lerp(*from, to, t); }, span);
  }

  // From `from` to `to` and smoothly back, over the whole state.
  template <class T>
  AnimatorState& Swing(T& value, std::type_identity_t<T> from, std::type_identity_t<T> to) {
    return Track([&value, from, to](float t) { value = Lerp(from, to, SwingAt(t)); },
                 {.ease = Ease::Linear});
  }

  AnimatorState& Frames(Image& image, std::vector<Sprite> frames);
  AnimatorState& OnEnter(std::function<void()> callback);
  AnimatorState& EventAt(float seconds, std::function<void()> callback);
  AnimatorState& OnEnd(std::function<void()> callback);
  AnimatorState& Loop();
  AnimatorState& Then(std::string nextState);

 private:
  friend class Animator;

  struct TrackEntry {
    Span span;
    std::function<void(float)> apply;
  };
  struct EventEntry {
    float at;
    std::function<void()> callback;
  };

  static float SwingAt(float t) { return Evaluate(Ease::InOutSine, 1 - std::abs(2 * t - 1)); }
  void Sample(float time) const;

  float _seconds;
  bool _loops = false;
  std::string _next;
  std::vector<TrackEntry> _tracks;
  std::vector<EventEntry> _events;
  std::vector<std::function<void()>> _onEnter;
};

// Plays one named state at a time, while it is active and enabled. A builder defines the states;
// game code only sets parameters.
class Animator final : public Component {
 public:
  AnimatorState& AddState(const std::string& name, float seconds);
  // A looping state that plays from the outset, for decoration.
  AnimatorState& Idle(float seconds);
  // Enters `state` whenever the bool changes to `value`.
  void OnBool(const std::string& name, bool value, std::string state);

  // Enters the state of that name, if there is one.
  void SetTrigger(const std::string& name) { Play(name); }
  void SetBool(const std::string& name, bool value);
  void Play(const std::string& state, float normalizedTime = 0);

 private:
  void LateUpdate() override;

  std::map<std::string, AnimatorState> _states;
  std::map<std::string, bool> _bools;
  std::map<std::pair<std::string, bool>, std::string> _boolTransitions;
  const AnimatorState* _state = nullptr;
  float _time = 0;
  unsigned _entries = 0;
};

}  // namespace zerrow
