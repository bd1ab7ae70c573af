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

  /// Reads `text` against exactly `pattern`; see `Format`. A date that the pattern leaves out is
  /// today's, and a part of one is the first of its kind in the current year.
  static std::optional<Date> Parse(std::string_view text, std::string_view pattern);

  /// A pattern has the numeric fields y, M, d, H, m, s and f, the culture's separators / and :,
  /// and literals, which may be quoted or escaped by a backslash.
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
