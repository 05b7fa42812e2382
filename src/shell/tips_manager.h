#pragma once

#include "platform/ui/label.h"

namespace zerrow {

// Shows one random tip after another on its node's label, never the same one twice in a row.
class TipsManager final : public Component {
 public:
  float _tipRefreshWaitTime = 4;

 private:
  void Start() override { StartRoutine(RotateTips()); }
  Routine RotateTips();

  int _lastRandom = -1;
  int _presentRandom = 0;
};

}  // namespace zerrow
