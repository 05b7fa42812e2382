#pragma once

#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace zerrow {

// A prize view of the gallery, the donuts or the badges. It finds its two parts when it wakes.
class SingleItem final : public Component {
 public:
  Label* text = nullptr;    // the first active label on or below the node
  Image* sprite = nullptr;  // the node's own image: a highlight or a frame

 private:
  void Awake() override;
};

}  // namespace zerrow
