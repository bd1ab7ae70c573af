#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Kestrune::Utils {

/// A tick is 100 nanoseconds.
inline constexpr std::int64_t TicksPerMillisecond = 10'000;
inline constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
inline constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
inline constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
inline constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

/// A signed length of time.
struct Span {
  std::int64_t Ticks = 0;

  // Parts, each with the span's sign.
  int Minutes() const { return static_cast<int>(Ticks / TicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(Ticks / TicksPerSecond % 60); }

  double TotalDays() const { return static_cast<double>(Ticks) / TicksPerDay; }
  double TotalHours() const { return static_cast<double>(Ticks) / TicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(Ticks) / TicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(Ticks) / TicksPerSecond; }
};

/// A moment of the years 1 to 9999 in the Gregorian calendar, counted in ticks from the start of
/// year 1. Whatever would leave that range throws.
class Date {
 public:
  enum class Kind { Unspecified, Utc, Local };

  Date() = default;
  Date(std::int64_t ticks, Kind kind);

  /// Midnight at the start of that day; nothing when there is no such day.
  static std::optional<Date> OfDay(int year, int month, int day);

  static Date UnixEpoch();
  static Date UtcNow();
  static Date LocalNow();

  /// Reads `text` against exactly `pattern`, in the current culture. A date that the pattern
  /// leaves out is today's, and a part of one is the first of its kind in the current year. A
  /// text that names its zone gives the local time of the same moment, of the local kind.
  ///
  /// A pattern has these fields, where a letter stands once for one or two digits and twice for
  /// exactly two:
  /// - y and yy, a year of this century or the last; yyyy and longer, a year of as many digits.
  /// - M, MM, the month; MMM and MMMM, its short and full name, in either of the culture's forms.
  /// - d, dd, the day; ddd and dddd, the name of its weekday, which must be the date's. Names may
  ///   be written in either case, in any script.
  /// - H, HH, the hour of a 24-hour clock; h, hh, of a 12-hour clock; m, mm; s, ss.
  /// - f to fffffff, exactly so many digits of a second; F to FFFFFFF, at most so many. A "."
  ///   before F may be left out along with the digits.
  /// - t, the first character of AM or PM; tt, the whole of it, which a culture may leave empty.
  ///   An hour of a 12-hour clock without them is in the morning.
  /// - z, zz and zzz, an offset from universal time: "+1", "+01" and "+01:00" or "+0100". K is
  ///   "Z", such an offset, or nothing. GMT, unquoted, is those letters, for universal time.
  /// - g, the era's name or its abbreviation.
  /// Around them stand the culture's separators / and :, and literals, which may be quoted or
  /// escaped by a backslash. A % lets a letter stand alone, as "%d".
  ///
  /// A pattern of one letter stands for one of the culture's: d and D the short and long date, t
  /// and T the short and long time, f, F, g and G a long or short date with a short or long time,
  /// M or m a month's day, Y or y a year's month, and U the long date and time in universal time.
  /// Others are the same in all cultures: O or o "2026-03-02T14:05:09.0000000+01:00", R or r
  /// "Mon, 02 Mar 2026 14:05:09 GMT", s "2026-03-02T14:05:09" and u "2026-03-02 14:05:09Z", where
  /// R and u read the time as it is written, of no kind.
  static std::optional<Date> Parse(std::string_view text, std::string_view pattern);

  /// Writes the numeric fields y, M, d, H, m, s and f of `Parse`, with its separators and
  /// literals.
  std::string Format(std::string_view pattern) const;

  std::int64_t Ticks() const { return _ticks; }
  Kind GetKind() const { return _kind; }
  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;

  /// From Sunday, 0, to Saturday, 6.
  int DayOfWeek() const { return static_cast<int>((_ticks / TicksPerDay + 1) % 7); }

  /// The start of the same day, of no kind.
  Date Midnight() const { return {_ticks - _ticks % TicksPerDay, Kind::Unspecified}; }

  /// `count` units later, of the same kind.
  Date Plus(std::int64_t count, std::int64_t ticksPerUnit) const;

  /// Ignores the kinds.
  Span operator-(const Date& earlier) const { return {_ticks - earlier._ticks}; }

 private:
  std::int64_t _ticks = 0;
  Kind _kind = Kind::Unspecified;
};

}  // namespace Kestrune::Utils
