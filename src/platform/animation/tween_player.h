#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/animation/ease.h"
#include "platform/runtime/object.h"

namespace zerrow {

struct TweenState {
  Ref<const Object> target;
  float seconds = 0;
  std::function<void(float)> apply;
  Ease ease = Ease::OutQuad;
  double elapsed = 0;  // negative until its turn in a sequence
  bool over = false;
  Ref<const Object> listener;
  std::function<void()> onComplete;
  std::vector<std::shared_ptr<TweenState>> members;  // of a sequence, which plays them itself
  bool isMember = false;

  bool IsPlaying() const { return !over && target; }
  void Advance(double delta);
  void Kill();
};

// Advances every tween once a frame, oldest first.
class TweenPlayer {
 public:
  void Add(std::shared_ptr<TweenState> tween) { _tweens.push_back(std::move(tween)); }
  void Step(float seconds);
  void KillAllOf(const Object& target);

  size_t size() const { return _tweens.size(); }

 private:
  std::vector<std::shared_ptr<TweenState>> _tweens;
};

}  // namespace zerrow
