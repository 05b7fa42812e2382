/*
 * Turns date and interval texts into end dates, and time spans into the whole seconds that a
 * countdown shows.
 */
#include "shop/countdown.h"

#include <algorithm>

#include "platform/services/dates.h"

namespace zerrow {

int WholeSeconds(TimeSpan span) {
  constexpr double kLimit = 1e9;  // Leaves room to subtract one from another.
  // Clamped before the cast, because converting a double beyond the range of int is undefined.
  return static_cast<int>(std::clamp(ToSeconds(span), -kLimit, kLimit));
}

std::string CountdownText(int seconds) { return FormatTimeSpan(std::chrono::seconds(seconds)); }

double IntervalSeconds(std::string_view interval) {
  return ToSeconds(ParseTimeSpan(interval).value_or(TimeSpan()));
}

DateTime EndOfCooldown(std::string_view lastDate, std::string_view interval) {
  const auto last = ParseDateTime(lastDate);
  const auto span = ParseTimeSpan(interval);
  return last && span ? *last + *span : DateTime();
}

int CountdownFrom(TimeSpan left, double cooldownSeconds, int previous) {
  constexpr int kSecondsPerMinute = 60;
  const int seconds = WholeSeconds(left);
  // With 7265 seconds left the field is 7265 % 60 = 5: a cooldown of 14400 takes the new count,
  // one of 3 keeps `previous`.
  return cooldownSeconds >= seconds % kSecondsPerMinute ? seconds : previous;
}

}  // namespace zerrow
