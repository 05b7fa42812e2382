/*
 * Turns counts of seconds into text through fmt, reading them as UTC.
 */
#include "devserver/calendar.h"

#include <fmt/chrono.h>

namespace devserver {

std::string IsoDate(Time time) { return fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", fmt::gmtime(time)); }

std::string HttpDate(Time time) {
  return fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", fmt::gmtime(time));
}

std::string SpanText(Time seconds) {
  // For 100800 seconds, the division gives "1." and the remaining 14400 print as "04:00:00".
  const std::string days = seconds >= kDay ? fmt::format("{}.", seconds / kDay) : "";
  return fmt::format("{}{:%H:%M:%S}", days, fmt::gmtime(seconds % kDay));
}

}  // namespace devserver
