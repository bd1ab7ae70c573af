/*
 * Turns dates into counts from the Unix epoch and back, and writes spans and dates as short texts.
 * Both directions work in ticks: a unit count is added to the epoch, or a difference in ticks is
 * divided by the unit. The current-time functions build on these conversions, and the span texts
 * share the `Clock` helpers.
 */
#include "foundation/date_utils.h"

#include <cmath>

#include "host/environment.h"

namespace Kestrune::Utils::DateUtils {
namespace {

/// From Monday, 0, to Sunday, 6.
int DayOffset(int weekDay) { return (weekDay + 6) % 7; }

std::string TwoDigits(double whole) { return host::ToPaddedText(static_cast<long long>(whole), 2); }

// `minutes` comes from the caller because the texts differ: for 75 minutes, `ParseTimeSpanToMMSS`
// passes the total, 75, while `ClockWithHours` passes the 15 left beside the hour.
std::string Clock(double minutes, Span span) {
  return TwoDigits(minutes) + ":" + TwoDigits(span.Seconds());
}

std::string ClockWithHours(double hours, Span span) {
  return TwoDigits(hours) + ":" + Clock(span.Minutes(), span);
}

}  // namespace

Date ParseStringToDate(std::string_view str, std::string_view format) {
  return Date::Parse(str, format).value_or(Date());
}

Date MilisecondToUtcDate(std::int64_t milliSec) {
  return Date::UnixEpoch().Plus(milliSec, TicksPerMillisecond);
}

Date SecondToUtcDate(std::int64_t second) { return Date::UnixEpoch().Plus(second, TicksPerSecond); }
Date DayToUtcDate(int day) { return Date::UnixEpoch().Plus(day, TicksPerDay); }
Date HourToUtcDate(int hours) { return Date::UnixEpoch().Plus(hours, TicksPerHour); }

std::int64_t DateToUtcSecond(const Date& dateTime) {
  return (dateTime - Date::UnixEpoch()).Ticks / TicksPerSecond;
}

std::int64_t UtcDayToUtcSecond(std::int64_t day) {
  std::int64_t seconds = 0;
  // A product that does not fit in 64 bits throws instead of wrapping round to a wrong date.
  if (__builtin_mul_overflow(day, TotalSecondsPerDay, &seconds)) {
    throw host::Failure(host::Format("day {} is too far away to count in seconds", day));
  }
  return seconds;
}

// 86399 seconds are day 0 and 86400 are day 1; -1 is day 0 as well.
int SecondsToDay(std::int64_t seconds) { return static_cast<int>(seconds / TotalSecondsPerDay); }

int UtcDayNow() { return SecondsToDay(UtcSecondNow()); }
std::int64_t UtcSecondNow() { return DateToUtcSecond(Date::UtcNow()); }

std::int64_t UtcMilisecondNow() {
  return (Date::UtcNow() - Date::UnixEpoch()).Ticks / TicksPerMillisecond;
}

Date UTCNow() { return SecondToUtcDate(UtcSecondNow()); }

Date StartOfWeek() {
  const Date now = Date::UtcNow();
  // Sunday is 0, so a Wednesday, 3, goes back three days and a Sunday stays where it is.
  return now.Plus(-now.DayOfWeek(), TicksPerDay);
}

std::int64_t ElapsedTime() {
  const auto systemClock = host::Env().phone->FindClass("android.os.SystemClock");
  return std::get<std::int64_t>(systemClock->Call("elapsedRealtime", {}));
}

int DayUtcNowFromMiliseconds() {
  // The uptime is laid on the epoch as if it were a date; the epoch cancels out on the way back.
  return SecondsToDay(DateToUtcSecond(MilisecondToUtcDate(ElapsedTime())));
}

std::string ParseTimeSpanToHHMMSS(Span span) {
  return ClockWithHours(std::floor(span.TotalHours()), span);
}

std::string ParseTimeSpanToMMSS(Span span) { return Clock(std::floor(span.TotalMinutes()), span); }

std::string ParseTimeSpanToString(Span span) {
  // The limits are exclusive: exactly one day reads "24:00:00", and exactly one hour "60:00". Days
  // are rounded, so 1.6 days read "2d".
  if (span.TotalDays() > 1) {
    return host::Format("{0}d", host::RoundToInt(static_cast<float>(span.TotalDays())));
  }
  if (span.TotalHours() > 1) {
    return ClockWithHours(std::floor(static_cast<float>(span.TotalHours())), span);
  }
  return Clock(std::trunc(span.TotalMinutes()), span);
}

std::string DateToString(const Date& date) {
  const bool isToday = date.Midnight().Ticks() == Date::LocalNow().Midnight().Ticks();
  return date.Format(isToday ? "HH:mm" : "MM/dd/yyyy HH:mm");
}

int ToIso8601Weeknumber(const Date& date) {
  // A week belongs to the year of its Thursday. Friday 1 January 2021 has offset 4, so it moves by
  // -1 to 31 December, day 366 of 2020: 365 / 7 + 1 is week 53.
  const Date thursday = date.Plus(3 - DayOffset(date.DayOfWeek()), TicksPerDay);
  return (thursday.DayOfYear() - 1) / 7 + 1;
}

int ParseSecondToMinute(int seconds) { return seconds / 60; }
int ParseSecondToHour(int seconds) { return seconds / 3600; }

double GetSecondTillTomorrow(const Date& now) {
  // At midnight itself this is a whole day, 86400, not 0.
  return (now.Midnight().Plus(1, TicksPerDay) - now).TotalSeconds();
}

}  // namespace Kestrune::Utils::DateUtils
