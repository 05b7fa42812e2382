#pragma once

#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace zerrow {

// The views of one shop tile. Only coin packs have the badges, and only the bag has the timer.
class ProductTile final : public Component {
 public:
  Label* coinsText = nullptr;
  Label* priceText = nullptr;
  Label* extraCoinsText = nullptr;
  Label* discountText = nullptr;
  Label* timerText = nullptr;
  Image* backgroundImg = nullptr;
  Image* extraCoinsImg = nullptr;
  Image* discountImg = nullptr;
  Image* timerImg = nullptr;
};

}  // namespace zerrow
