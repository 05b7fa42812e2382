#pragma once

#include "platform/runtime/component.h"

namespace zerrow {

struct DrawContext;

// A component that draws in its node's rectangle, while enabled and under a canvas.
class Graphic : public Component {
 public:
  Color color = kWhite;
  // Swallows the touches in the rectangle while enabled, as a dimmer or a panel does.
  bool blocksTouch = false;
  // Everything below the node takes this colour too, and is hidden while this is disabled.
  bool includesChildren = false;

  virtual void Draw(const DrawContext& context) const = 0;
};

}  // namespace zerrow
