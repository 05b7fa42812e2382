#pragma once

#include "platform/runtime/component.h"

namespace zerrow {

struct PointerEvent {
  Vec2 position;           // in the world
  Vec2 delta;              // since the last drag event
  Node* target = nullptr;  // the touchable node under the finger now
};

// Makes its node's rectangle touchable while it is enabled. Every enabled handler of the touched
// node gets the events, in the order they were added; a touch that went down always comes up.
class PointerHandler : public Component {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  // After an up over the same node, unless the touch became a drag.
  virtual void OnPointerClick(const PointerEvent&) {}

  // A drag goes to the nearest node, from the touched one upwards, with a handler that takes drags.
  virtual bool TakesDrags() const { return false; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

  // False while a touch would do nothing. It still gets the events and covers what lies behind.
  virtual bool IsOffered() const { return true; }
};

}  // namespace zerrow
