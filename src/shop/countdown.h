#pragma once

#include <string>
#include <string_view>

#include "core/device_time.h"
#include "platform/runtime/frame.h"
#include "platform/runtime/routine.h"
#include "platform/services/clock.h"

// What the offer clock, the loyalty bag and the video offer have in common.
namespace zerrow {

// Truncated towards zero, and kept well within an int.
int WholeSeconds(TimeSpan span);
// 04:00:00, or 2.03:00:00 from one day up.
std::string CountdownText(int seconds);

// The seconds of a time-span text; 0 when it cannot be read.
double IntervalSeconds(std::string_view interval);
// That date plus that interval. When either cannot be read it lies in the distant past, so that the
// player may ask and the server decides.
DateTime EndOfCooldown(std::string_view lastDate, std::string_view interval);
// The whole seconds left. A cooldown shorter than their seconds field keeps its `previous` count.
int CountdownFrom(TimeSpan left, double cooldownSeconds, int previous);

// Waits of one second that do not drift, however many follow one another.
class SecondTicker {
 public:
  Wait Next() {
    return WaitUntil([due = ++_due, frame = Time::FrameCount()] {
      return Time::Now() >= due && Time::FrameCount() > frame;
    });
  }

 private:
  double _due = Time::Now();
};

}  // namespace zerrow
