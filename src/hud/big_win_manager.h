#pragma once

#include <cstdint>

#include "platform/animation/animator.h"
#include "platform/runtime/component.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace zerrow {

// The full-screen celebration of a prize that the server has flagged as a jackpot.
class BigWinManager final : public Component {
 public:
  static constexpr const char* kEnterParameter = "BigWinEnter";

  // Ends once the overlay has gone, after about 9.2 seconds.
  Routine StartBigWinAnimation(std::int64_t rewardValue);
  void ResetAssets();

  Canvas* _bigWinCanvas = nullptr;
  Node* _bigWinTitle = nullptr;
  Image* _background = nullptr;
  Label* _rewardText = nullptr;
  Animator* _bigWinAnimator = nullptr;  // by default the one on this node

 private:
  Routine PlayBigWin();
  Routine FadeBackground(float alpha);

  std::int64_t _rewardValue = 0;
  bool _isFading = false;
};

}  // namespace zerrow
