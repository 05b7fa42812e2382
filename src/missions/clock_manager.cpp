/*
 * Shows the time left to the mission's end, second by second, and then the expired text.
 * SetCoolDown works out the seconds once, CountDown uses them up, and a return to the foreground
 * takes the absence off the same counter.
 */
#include "missions/clock_manager.h"

#include "core/device_time.h"
#include "missions/mission_absolute_controller.h"
#include "platform/runtime/frame.h"

namespace zerrow {
namespace {

std::int64_t WholeSeconds(TimeSpan span) {
  return std::chrono::duration_cast<std::chrono::seconds>(span).count();
}

}  // namespace

void ClockManager::SetCoolDown() {
  if (_clockIsRunning) return;
  _clockCountDownTime = WholeSeconds(MissionAbsoluteController::mission().endDate - DeviceNow());
  countDownTMP->color = _countDownColor;
  _clockIsRunning = true;
  StartRoutine(CountDown());
}

Routine ClockManager::CountDown() {
  // Ticks keep to a timetable, so that late frames do not add up.
  double nextTick = Time::Now();
  // The count drops before it is shown: from 3 the label reads 2, 1 and 0, then expires. An end
  // already past skips straight to the expired text.
  while (--_clockCountDownTime >= 0) {
    countDownTMP->SetText(ClockText(_clockCountDownTime));
    nextTick += _clockSpeed;
    co_await WaitSeconds(nextTick - Time::Now());
  }
  countDownTMP->color = _expiredTimeColor;
  countDownTMP->SetText(_expiredTimeText);
  _clockIsRunning = false;
}

void ClockManager::OnApplicationFocus(bool hasFocus) {
  const DateTime now = DeviceNow();
  if (!hasFocus) {
    _lastTimeForeground = now;
  } else if (const auto left = std::exchange(_lastTimeForeground, std::nullopt)) {
    _clockCountDownTime -= WholeSeconds(now - *left);
  }
}

}  // namespace zerrow
