/*
 * Reads and writes dates and time spans. The parsers run a scanner straight through their grammar
 * without stopping at a mismatch and ask for its verdict once at the end, so values computed after
 * a failure mean nothing and are dropped. Times are held in UTC; the device's zone enters only
 * through `ToLocalFields`, on which local parsing, local formatting and the calendar day all rest.
 */
#include "platform/services/dates.h"

#include <date/date.h>
#include <fmt/core.h>

#include <algorithm>
#include <ctime>

namespace zerrow {
namespace {

using std::chrono::days;
using std::chrono::floor;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

// Seven digits of days come to at most about 8.6e17 microseconds, which fits well within 64 bits.
constexpr int kMaxDayDigits = 7;

// A zone can carry a server's "never" out of the four-digit years, which alone can be read back.
constexpr DateTime kEarliest = date::sys_days(date::year(0) / 1 / 1);
constexpr DateTime kLatest = date::sys_days(date::year(10'000) / 1 / 1) - TimeSpan(1);

// Walks a text. A failed expectation is remembered, so a grammar is checked once, at its end.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : _rest(text) {}

  // Consumes the word only on a match, so it also serves to test for optional parts.
  bool Accept(std::string_view word) {
    if (!_rest.starts_with(word)) return false;
    _rest.remove_prefix(word.size());
    return true;
  }

  void Expect(std::string_view word) { Require(Accept(word)); }
  void Require(bool condition) { _failed |= !condition; }

  int Number(int minDigits, int maxDigits) {
    int value = 0;
    int digits = 0;
    // Stops at `maxDigits` and leaves further digits for the next expectation to trip over: with a
    // limit of 2, "123" gives 12 and leaves "3".
    for (; digits < maxDigits && AtDigit(); ++digits) value = value * 10 + TakeDigit();
    Require(digits >= minDigits);
    return value;
  }

  // The digits after a decimal point, as a part of a second.
  TimeSpan Fraction() {
    Require(AtDigit());
    TimeSpan fraction{0};
    // Each digit is worth a tenth of the one before: "25" gives 2 * 100,000 + 5 * 10,000 = 250,000
    // microseconds. After the sixth digit the unit is 0, so the rest is consumed without effect.
    for (TimeSpan unit = seconds(1); AtDigit();) fraction += (unit /= 10) * TakeDigit();
    return fraction;
  }

  // The position of the word that comes next.
  int OneOf(std::initializer_list<std::string_view> words) {
    int position = 0;
    for (const std::string_view word : words) {
      if (Accept(word)) return position;
      ++position;
    }
    // The 0 returned on failure is still a valid position, so callers can go on computing until
    // the final check.
    _failed = true;
    return 0;
  }

  bool AtEnd() const { return _rest.empty(); }
  bool MatchedAll() const { return !_failed && AtEnd(); }

 private:
  bool AtDigit() const { return !AtEnd() && _rest.front() >= '0' && _rest.front() <= '9'; }

  int TakeDigit() {
    const int digit = _rest.front() - '0';
    _rest.remove_prefix(1);
    return digit;
  }

  std::string_view _rest;
  bool _failed = false;
};

std::tm ToLocalFields(DateTime time) {
  // Rounds down rather than towards zero, so half a second before 1970 belongs to second -1, not
  // 0.
  const std::time_t whole = floor<seconds>(time).time_since_epoch().count();
  std::tm fields{};
  localtime_r(&whole, &fields);
  return fields;
}

seconds LocalOffset(DateTime time) { return seconds(ToLocalFields(time).tm_gmtoff); }

// The second step settles the hours around a change of summer time.
DateTime FromWallClock(DateTime wallClock) {
  // Take a zone that goes from +1 to +2 at 01:00 UTC, and a wall clock of 01:30 that day. Read as
  // UTC, 01:30 gives +2 and thus 23:30 the day before; the offset there is +1, which gives the
  // right answer, 00:30 UTC.
  return wallClock - LocalOffset(wallClock - LocalOffset(wallClock));
}

DateTime MakeDay(Scanner& in, int year, int month, int day) {
  const auto calendarDay = date::year(year) / month / day;
  // Catches days that the month lacks, such as 30 February.
  in.Require(calendarDay.ok());
  return date::sys_days(calendarDay);
}

// hh:mm[:ss[.fff]]
TimeSpan ScanTimeOfDay(Scanner& in) {
  const int hour = in.Number(1, 2);
  in.Expect(":");
  const int minute = in.Number(1, 2);
  const int second = in.Accept(":") ? in.Number(1, 2) : 0;
  const TimeSpan fraction = in.Accept(".") ? in.Fraction() : TimeSpan(0);
  // Refuses 24:00 and a leap second's 60 as well.
  in.Require(hour < 24 && minute < 60 && second < 60);
  return hours(hour) + minutes(minute) + seconds(second) + fraction;
}

// Z, +hh, +hhmm or +hh:mm
minutes ScanZoneOffset(Scanner& in) {
  if (in.Accept("Z")) return minutes(0);
  const int sign = in.OneOf({"+", "-"}) == 0 ? 1 : -1;
  const hours hour(in.Number(2, 2));
  // After the hours, a colon or any remaining text calls for two digits of minutes, so "+01" may
  // end here while "+0130" goes on.
  const minutes minute(in.Accept(":") || !in.AtEnd() ? in.Number(2, 2) : 0);
  return sign * (hour + minute);
}

std::optional<DateTime> ParseIso(std::string_view text, Zone unnamedZone) {
  Scanner in(text);
  const int year = in.Number(4, 4);
  in.Expect("-");
  const int month = in.Number(2, 2);
  in.Expect("-");
  // The year and the month are scanned in statements of their own, because the order in which a
  // call's arguments are evaluated is not fixed.
  DateTime time = MakeDay(in, year, month, in.Number(2, 2));
  if (in.Accept("T") || in.Accept(" ")) time += ScanTimeOfDay(in);
  // Whatever is left must be a zone, so stray text fails there. The offset is subtracted to reach
  // UTC: 10:00+01:00 becomes 09:00.
  if (!in.AtEnd()) {
    time -= ScanZoneOffset(in);
  } else if (unnamedZone == Zone::Local) {
    time = FromWallClock(time);
  }
  return in.MatchedAll() ? std::optional(std::clamp(time, kEarliest, kLatest)) : std::nullopt;
}

std::optional<DateTime> ParseHttpDate(std::string_view text) {
  Scanner in(text);
  // Any weekday name will do; it is not compared with the date.
  in.OneOf({"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"});
  in.Expect(", ");
  const int day = in.Number(1, 2);
  in.Expect(" ");
  const int month = 1 + in.OneOf({"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep",
                                  "Oct", "Nov", "Dec"});
  in.Expect(" ");
  DateTime time = MakeDay(in, in.Number(4, 4), month, day);
  in.Expect(" ");
  time += ScanTimeOfDay(in);
  in.Expect(" GMT");
  return in.MatchedAll() ? std::optional(time) : std::nullopt;
}

std::string Format(const char* pattern, DateTime time) {
  // Without the rounding, %T would print fractions too. The classic locale keeps the names in
  // English, as `ParseHttpDate` expects them.
  return date::format(std::locale::classic(), pattern, floor<seconds>(time));
}

}  // namespace

std::optional<DateTime> ParseDateTime(std::string_view text, Zone unnamedZone) {
  const auto time = ParseIso(text, unnamedZone);
  // `unnamedZone` plays no part here, since an HTTP date has to say GMT.
  return time ? time : ParseHttpDate(text);
}

std::optional<TimeSpan> ParseTimeSpan(std::string_view text) {
  Scanner in(text);
  const int sign = in.Accept("-") ? -1 : 1;
  const std::size_t colon = text.find(':');
  const bool hasTime = colon != std::string_view::npos;
  // A point before the colon ends the days, and one after it begins a fraction: "2.03:00:00" has
  // days, "03:00:00.5" has none. Without a point, `find` gives the largest value, which is not
  // below the colon's position.
  const bool hasDays = !hasTime || text.find('.') < colon;
  TimeSpan span{0};
  if (hasDays) span += days(in.Number(1, kMaxDayDigits));
  if (hasDays && hasTime) in.Expect(".");
  if (hasTime) span += ScanTimeOfDay(in);
  // The sign covers the whole span: "-2.03:00" is minus 51 hours.
  return in.MatchedAll() ? std::optional(sign * span) : std::nullopt;
}

std::string FormatIsoDateTime(DateTime time) { return Format("%FT%TZ", time); }

std::string FormatLocalDateTime(DateTime time) {
  // An offset with odd seconds is cut to whole minutes, and the same cut offset shifts the time,
  // so the text still names the right moment.
  const auto offset = floor<minutes>(LocalOffset(time));
  const auto size = std::chrono::abs(offset).count();
  return fmt::format("{}{}{:02}:{:02}", Format("%FT%T", time + offset),
                     offset < minutes(0) ? '-' : '+', size / 60, size % 60);
}

std::string FormatHttpDate(DateTime time) { return Format("%a, %d %b %Y %T GMT", time); }

std::string FormatLongUtcDateTime(DateTime time) { return Format("%A, %d %B %Y %T", time); }

std::string FormatLocalTime(DateTime time) {
  const std::tm fields = ToLocalFields(time);
  return fmt::format("{:02}:{:02}:{:02}", fields.tm_hour, fields.tm_min, fields.tm_sec);
}

std::string FormatTimeSpan(TimeSpan span) {
  // Cuts towards zero, so minus half a second is written as 00:00:00 without a sign.
  const auto whole = std::chrono::duration_cast<seconds>(span);
  const auto dayCount = floor<days>(std::chrono::abs(whole));
  const std::chrono::hh_mm_ss rest(std::chrono::abs(whole) - dayCount);
  return fmt::format("{}{}{:02}:{:02}:{:02}", whole < seconds(0) ? "-" : "",
                     dayCount > days(0) ? fmt::format("{}.", dayCount.count()) : "",
                     rest.hours().count(), rest.minutes().count(), rest.seconds().count());
}

LocalDay ToLocalDay(DateTime time) {
  const std::tm fields = ToLocalFields(time);
  // `tm_year` counts from 1900 and `tm_yday` from 0, so 15 January 2025 gives 2025 and 15.
  return {fields.tm_year + 1900, fields.tm_yday + 1};
}

}  // namespace zerrow
