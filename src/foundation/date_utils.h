#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/date.h"

/// Conversions between dates, Unix time and short texts. Divisions truncate toward zero.
namespace Kestrune::Utils::DateUtils {

inline constexpr int TotalSecondsPerDay = 86400;

/// The earliest date when `str` does not match `format` exactly. See `Date::Parse`.
Date ParseStringToDate(std::string_view str, std::string_view format);

// Counted from the Unix epoch.
Date MilisecondToUtcDate(std::int64_t milliSec);
Date SecondToUtcDate(std::int64_t second);
Date DayToUtcDate(int day);
Date HourToUtcDate(int hours);
std::int64_t DateToUtcSecond(const Date& dateTime);
std::int64_t UtcDayToUtcSecond(std::int64_t day);
int SecondsToDay(std::int64_t seconds);

int UtcDayNow();
std::int64_t UtcSecondNow();
std::int64_t UtcMilisecondNow();

/// To the whole second.
Date UTCNow();

/// The most recent Sunday, at the present time of day.
Date StartOfWeek();

/// Milliseconds since the device booted.
std::int64_t ElapsedTime();

/// Whole days since the device booted.
int DayUtcNowFromMiliseconds();

std::string ParseTimeSpanToHHMMSS(Span span);
std::string ParseTimeSpanToMMSS(Span span);

/// "3d" beyond a day, "05:06:07" beyond an hour, else "06:07".
std::string ParseTimeSpanToString(Span span);

/// Only the time for a date of today; else the date too.
std::string DateToString(const Date& date);

int ToIso8601Weeknumber(const Date& date);
int ParseSecondToMinute(int seconds);
int ParseSecondToHour(int seconds);
double GetSecondTillTomorrow(const Date& now);

}  // namespace Kestrune::Utils::DateUtils
