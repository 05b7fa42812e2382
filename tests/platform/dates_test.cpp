/*
 * Checks reading and writing of dates and time spans. The fixture puts the process in a fixed time
 * zone and restores the old one afterwards, so results that depend on local time are the same on
 * any machine. Expected times are offsets from one instant, 10:00 UTC on 15 January 2025.
 */
#include "platform/services/dates.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zerrow {
namespace {

using namespace std::chrono_literals;

constexpr DateTime kTenUtc = SimulatedClock::kDefaultStart;

// The device is in Madrid.
class Dates : public testing::Test {
 protected:
  Dates() {
    if (const char* zone = std::getenv("TZ")) _zone = zone;
    // In this notation the sign is reversed: CET-1 is one hour ahead of UTC. Summer time runs from
    // the last Sunday of March to the last of October.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
  }

  ~Dates() override {
    // The old value was copied, since setenv may invalidate what getenv returned. If there was
    // none, the variable is removed again.
    _zone ? setenv("TZ", _zone->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> _zone;
};

TEST_F(Dates, ReadsEveryFormAsUtc) {
  // Text without an offset is local time: 11:00 in January is 10:00 UTC, and a bare date is local
  // midnight, 23:00 UTC the day before. In July the offset is two hours, so 12:00 is again 10:00
  // UTC, 181 days later.
  const std::pair<const char*, DateTime> cases[] = {
      {"2025-01-15T10:00:00Z", kTenUtc},
      {"2025-01-15T10:00:00.2500009Z", kTenUtc + 250ms},
      {"2025-01-15T04:30:00-05:30", kTenUtc},
      {"2025-01-15 12:00+0200", kTenUtc},
      {"2025-01-15T11:00:00", kTenUtc},
      {"2025-01-15", kTenUtc - 11h},
      {"2025-07-15T12:00:00", kTenUtc + 181 * 24h},
      {"Wed, 15 Jan 2025 10:00:00 GMT", kTenUtc},
  };
  for (const auto& [text, time] : cases) EXPECT_EQ(ParseDateTime(text), time) << text;
  EXPECT_EQ(ParseDateTime("2025-01-15T10:00:00", Zone::Utc), kTenUtc);

  // Both years lie outside what 64-bit nanoseconds around 1970 can hold.
  for (const char* never : {"0001-01-01T00:00:00Z", "9999-12-31T23:59:59Z"}) {
    EXPECT_EQ(FormatIsoDateTime(ParseDateTime(never).value()), never);
  }
  for (const char* text : {"", "soon", "2025-02-30", "2025-13-01", "2025-01-15T24:00:00",
                           "2025-01-15T10:00:00Zx", "99999999999-01-01", "Wed, 15 Jan 2025"}) {
    EXPECT_FALSE(ParseDateTime(text)) << text;
  }
}

TEST_F(Dates, WritesWholeSecondsInTheZoneOfEachForm) {
  // This is 23:30:00.9 UTC, already 00:30 on the 16th in local time. The fraction is dropped, not
  // rounded up.
  const DateTime time = kTenUtc + 13h + 30min + 900ms;
  EXPECT_EQ(FormatHttpDate(time), "Wed, 15 Jan 2025 23:30:00 GMT");
  EXPECT_EQ(FormatLongUtcDateTime(time), "Wednesday, 15 January 2025 23:30:00");
  EXPECT_EQ(FormatLocalDateTime(time), "2025-01-16T00:30:00+01:00");
  EXPECT_EQ(FormatLocalTime(time), "00:30:00");
  EXPECT_EQ(ToLocalDay(time).year, 2025);
  EXPECT_EQ(ToLocalDay(time).dayOfYear, 16);
}

TEST_F(Dates, TimeSpansGoBothWays) {
  const std::pair<const char*, TimeSpan> cases[] = {
      {"04:00:00", 4h}, {"00:00:00", 0s}, {"-00:00:05", -5s}, {"2.03:04:05", 51h + 4min + 5s}};
  for (const auto& [text, span] : cases) {
    EXPECT_EQ(ParseTimeSpan(text), span) << text;
    EXPECT_EQ(FormatTimeSpan(span), text);
  }
  // A lone number counts days, and two parts are hours and minutes.
  EXPECT_EQ(ParseTimeSpan("2"), 48h);
  EXPECT_EQ(ParseTimeSpan("1:30"), 90min);
  EXPECT_EQ(ParseTimeSpan("00:00:01.5"), 1500ms);
  for (const char* text : {"", "4h", "00:60:00", "1.", "99999999999999999999"}) {
    EXPECT_FALSE(ParseTimeSpan(text)) << text;
  }
}

}  // namespace
}  // namespace zerrow
