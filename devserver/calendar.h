#pragma once

#include <cstdint>
#include <string>

namespace devserver {

using Time = std::int64_t;  // Seconds since 1970, UTC.

inline constexpr Time kMinute = 60;
inline constexpr Time kHour = 60 * kMinute;
inline constexpr Time kDay = 24 * kHour;

constexpr Time StartOfDay(Time time) { return time - time % kDay; }

std::string IsoDate(Time time);      // "2025-01-15T10:00:00Z"
std::string HttpDate(Time time);     // "Wed, 15 Jan 2025 10:00:00 GMT"
std::string SpanText(Time seconds);  // "04:00:00", or "1.04:00:00" from a day up

}  // namespace devserver
