#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/services/clock.h"
#include "platform/ui/label.h"

namespace zerrow {

// Counts down to the mission's end by the device's clock, time in the background included.
class ClockManager final : public Component {
 public:
  Label* countDownTMP = nullptr;
  Color _countDownColor = kWhite;
  float _clockSpeed = 1;  // seconds between ticks
  std::string _expiredTimeText;
  Color _expiredTimeColor = kWhite;

  // Starts the countdown unless it is running.
  void SetCoolDown();

 private:
  void OnApplicationFocus(bool hasFocus) override;
  Routine CountDown();

  std::int64_t _clockCountDownTime = 0;  // seconds left
  std::optional<DateTime> _lastTimeForeground;
  bool _clockIsRunning = false;
};

}  // namespace zerrow
