#pragma once

#include <functional>
#include <memory>

#include "platform/animation/ease.h"
#include "platform/runtime/node.h"
#include "platform/runtime/routine.h"

namespace zerrow {

class Graphic;
class Image;
struct TweenState;

// A handle to a running change of value. The tween runs whether or not the handle is kept, takes
// its starting value when it begins, and dies with its target. Awaiting it waits until it has
// completed or been killed.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

  Tween Ease(zerrow::Ease ease) const;  // OutQuad unless set
  // Skipped when the tween is killed, or `owner` has been destroyed.
  Tween OnComplete(const Object& owner, std::function<void()> callback) const;

  bool IsPlaying() const;
  void Kill() const;

  Wait operator co_await() const;

 protected:
  friend class Sequence;

  std::shared_ptr<TweenState> _state;
};

// Tweens played one after another, and killed or awaited as one.
class Sequence : public Tween {
 public:
  explicit Sequence(const Object& target);

  Sequence& Append(const Tween& tween);
  // Alongside the last one appended.
  Sequence& Join(const Tween& tween);
  Sequence& AppendInterval(float seconds);

 private:
  float _lastStart = 0;
};

// Calls `apply` each frame with the eased progress, from 0 to 1.
Tween Animate(const Object& target, float seconds, std::function<void(float)> apply);

Tween MoveLocal(Node& node, Vec2 to, float seconds);
Tween MoveLocalX(Node& node, float to, float seconds);
Tween MoveLocalY(Node& node, float to, float seconds);
Tween MoveWorld(Node& node, Vec2 to, float seconds);
Tween MoveWorldX(Node& node, float to, float seconds);
Tween Scale(Node& node, Vec2 to, float seconds);
Tween Scale(Node& node, float to, float seconds);
Tween ScaleX(Node& node, float to, float seconds);
Tween Rotate(Node& node, float toDegrees, float seconds);
Tween Resize(Node& node, Vec2 to, float seconds);
Tween Fade(Graphic& graphic, float toAlpha, float seconds);
Tween Tint(Graphic& graphic, Color to, float seconds);
Tween Fill(Image& image, float toAmount, float seconds);

// Jolts the node `vibrato` times a second, ever more gently, and leaves it where it was. Each jolt
// goes back the way the last came, give or take `randomness` degrees.
Tween ShakePosition(Node& node, float seconds, float strength, int vibrato = 10,
                    float randomness = 90);

// Kills the tweens made on exactly this node or component.
void KillTweens(const Object& target);

}  // namespace zerrow
