#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/services/clock.h"

namespace zerrow {

enum class Zone { Local, Utc };

// Reads ISO 8601 ("2025-01-15", "2025-01-15T10:00:00.5+01:00", a space for the "T") or an HTTP
// date. A text that names no zone is taken to be in `unnamedZone`.
std::optional<DateTime> ParseDateTime(std::string_view text, Zone unnamedZone = Zone::Local);

// Reads "[-][d.]hh:mm[:ss[.fff]]", or a whole number of days.
std::optional<TimeSpan> ParseTimeSpan(std::string_view text);

// All of these write whole seconds. ParseDateTime reads the first three back.
std::string FormatIsoDateTime(DateTime time);      // 2025-01-15T10:00:00Z
std::string FormatLocalDateTime(DateTime time);    // 2025-01-15T11:00:00+01:00
std::string FormatHttpDate(DateTime time);         // Wed, 15 Jan 2025 10:00:00 GMT
std::string FormatLongUtcDateTime(DateTime time);  // Wednesday, 15 January 2025 10:00:00
std::string FormatLocalTime(DateTime time);        // 11:00:00
std::string FormatTimeSpan(TimeSpan span);         // 04:00:00, -00:00:05, 2.03:00:00

// A day of the device's calendar.
struct LocalDay {
  int year = 0;
  int dayOfYear = 0;  // From 1.
};
LocalDay ToLocalDay(DateTime time);

}  // namespace zerrow
