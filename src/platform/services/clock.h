#pragma once

#include <chrono>

namespace zerrow {

// Microseconds rather than the system clock's nanoseconds, which overflow on the years 1 and 9999
// that servers use for "never".
using TimeSpan = std::chrono::microseconds;
using DateTime = std::chrono::sys_time<TimeSpan>;  // Always UTC.

constexpr double ToSeconds(TimeSpan span) { return std::chrono::duration<double>(span).count(); }

constexpr TimeSpan FromSeconds(double seconds) {
  return std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds));
}

// The device's date and time.
class Clock {
 public:
  virtual ~Clock() = default;

  virtual DateTime Now() const = 0;
};

class SystemClock final : public Clock {
 public:
  DateTime Now() const override {
    return std::chrono::floor<TimeSpan>(std::chrono::system_clock::now());
  }
};

// Moves only when told to.
class SimulatedClock final : public Clock {
 public:
  // 2025-01-15 10:00:00 UTC, so that a run repeats exactly whenever it is made.
  static constexpr DateTime kDefaultStart{std::chrono::seconds{1'736'935'200}};

  explicit SimulatedClock(DateTime start = kDefaultStart) : _now(start) {}

  DateTime Now() const override { return _now; }
  void Advance(double seconds) { _now += FromSeconds(seconds); }

 private:
  DateTime _now;
};

}  // namespace zerrow
