#include "foundation/date.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <span>
#include <vector>

#include "host/environment.h"

namespace Kestrune::Utils {
namespace {

namespace chrono = std::chrono;

using TickCount = chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>;

constexpr std::int64_t DaysBeforeEpoch = 719'162;
constexpr std::int64_t EndOfTime = 3'652'059 * TicksPerDay;
constexpr std::size_t FractionDigits = 7;

[[noreturn]] void FailOnRange() { throw host::Failure("a date must lie in the years 1 to 9999"); }

chrono::year_month_day CalendarDay(const Date& date) {
  return chrono::sys_days(chrono::days(date.Ticks() / TicksPerDay - DaysBeforeEpoch));
}

/// Seconds east of universal time that a text may name.
constexpr std::int64_t WidestOffset = 14 * TicksPerHour / TicksPerSecond;

/// The local time of a moment of universal time, by the offset then in force. Nothing beyond the
/// years of a date.
std::optional<Date> LocalTimeAt(std::int64_t utcTicks) {
  const chrono::sys_seconds moment(
      chrono::floor<chrono::seconds>(TickCount(utcTicks - Date::UnixEpoch().Ticks())));
  const std::int64_t ticks =
      utcTicks + host::Env().clock->LocalOffset(moment).count() * TicksPerSecond;
  if (ticks < 0 || ticks >= EndOfTime) return std::nullopt;
  return Date(ticks, Date::Kind::Local);
}

/// Unquoted in a pattern, the mark of universal time: the text holds it there.
constexpr std::string_view UniversalTime = "GMT";

/// A piece of a pattern: `width` times the letter `field`, or a literal when that is 0. The field
/// 'G' is `UniversalTime`.
struct Token {
  char field = 0;
  std::size_t width = 0;
  std::string literal;
  /// An unquoted "." before F: a text without the fraction may leave it out.
  bool beforeFraction = false;
};

/// Nothing for a pattern that is no pattern: an open quote, a fraction too fine, "%%".
std::optional<std::vector<Token>> Tokenize(std::string_view pattern, const host::Culture& culture) {
  constexpr std::string_view Fields = "yMdHhmsfFtzKg";
  std::vector<Token> tokens;
  while (!pattern.empty()) {
    const char first = pattern.front();
    std::size_t length = 1;
    if (pattern.starts_with(UniversalTime)) {
      length = UniversalTime.size();
      tokens.push_back({'G', length, {}});
    } else if (Fields.find(first) != std::string_view::npos) {
      length = std::min(pattern.find_first_not_of(first), pattern.size());
      if ((first == 'f' || first == 'F') && length > FractionDigits) return std::nullopt;
      tokens.push_back({first, length, {}});
    } else if (first == '\'' || first == '"') {
      // A backslash in quotes escapes the next character, a quote among them.
      std::string literal;
      for (; length < pattern.size() && pattern[length] != first; ++length) {
        if (pattern[length] == '\\' && ++length == pattern.size()) return std::nullopt;
        literal += pattern[length];
      }
      if (length == pattern.size()) return std::nullopt;
      tokens.push_back({.literal = literal});
      ++length;
    } else if (first == '\\') {
      if (pattern.size() < 2) return std::nullopt;
      tokens.push_back({.literal = std::string(1, pattern[1])});
      length = 2;
    } else if (first == '%') {
      // Marks a letter that stands alone as a field rather than as one of the named patterns.
      if (pattern.size() < 2 || pattern[1] == '%') return std::nullopt;
    } else {
      tokens.push_back({.literal = first == '/'   ? culture.dateSeparator
                                   : first == ':' ? culture.timeSeparator
                                                  : std::string(1, first),
                        .beforeFraction = first == '.' && pattern.starts_with(".F")});
    }
    pattern.remove_prefix(length);
  }
  return tokens;
}

/// The patterns that one letter stands for. Those of a round trip, of mail headers and of sorting
/// are the same in every culture.
std::optional<std::string> NamedPattern(char letter, const host::Culture& culture) {
  switch (letter) {
    case 'd': return culture.shortDate;
    case 'D': return culture.longDate;
    case 'f': return culture.longDate + " " + culture.shortTime;
    case 'F':
    case 'U': return culture.longDate + " " + culture.longTime;
    case 'g': return culture.shortDate + " " + culture.shortTime;
    case 'G': return culture.shortDate + " " + culture.longTime;
    case 'M':
    case 'm': return culture.monthDay;
    case 't': return culture.shortTime;
    case 'T': return culture.longTime;
    case 'Y':
    case 'y': return culture.yearMonth;
    case 'O':
    case 'o': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss.fffffffK";
    case 'R':
    case 'r': return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    default: return std::nullopt;
  }
}

/// What a text has told so far. A field may come twice, but must agree with itself as written.
struct Reading {
  std::optional<int> year, month, day, hour, minute, second, dayOfWeek;
  std::optional<std::int64_t> fraction;  ///< In ticks.
  std::optional<std::int64_t> offset;    ///< Seconds east of universal time.
  std::optional<bool> afternoon;
  bool twelveHours = false;
  bool twoDigitYear = false;
};

template <class T>
bool Settle(std::optional<T>& slot, T value) {
  if (!slot) slot = value;
  return *slot == value;
}

/// Takes `least` to `most` digits off the front of `text`. A value too large for a date stays so.
std::optional<int> TakeDigits(std::string_view& text, std::size_t least, std::size_t most) {
  std::size_t digits = 0;
  int value = 0;
  for (; digits < std::min(most, text.size()) && text[digits] >= '0' && text[digits] <= '9';
       ++digits) {
    value = std::min(value, 99'999'999) * 10 + (text[digits] - '0');
  }
  if (digits < least) return std::nullopt;
  text.remove_prefix(digits);
  return value;
}

/// How much of the front of `text` is `word`, in either case. Nothing when it is not there.
std::optional<std::size_t> FoldedPrefix(std::string_view text, std::string_view word) {
  const std::size_t size = text.size();
  while (!word.empty()) {
    if (text.empty() || host::FoldedCase(host::TakeCodePoint(text)) !=
                            host::FoldedCase(host::TakeCodePoint(word))) {
      return std::nullopt;
    }
  }
  return size - text.size();
}

/// Takes the longest name off the front of `text`, in any of its forms, and gives its index.
std::optional<int> TakeName(std::string_view& text,
                            std::initializer_list<std::span<const std::string>> forms) {
  std::optional<int> found;
  std::size_t longest = 0;
  for (const auto names : forms) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      const auto length = names[i].empty() ? std::nullopt : FoldedPrefix(text, names[i]);
      if (length && *length > longest) {
        longest = *length;
        found = static_cast<int>(i);
      }
    }
  }
  text.remove_prefix(longest);
  return found;
}

/// True for the afternoon. One t reads the first character of the culture's mark as it is
/// written, more read the whole mark in either case, and a mark that the culture leaves empty from
/// nothing.
std::optional<bool> TakeHalfOfDay(std::string_view& text, std::size_t width,
                                  const host::Culture& culture) {
  for (const bool afternoon : {false, true}) {
    const std::string_view mark = afternoon ? culture.pm : culture.am;
    if (mark.empty()) continue;
    std::string_view rest = mark;
    host::TakeCodePoint(rest);
    const auto length = width == 1 ? (text.starts_with(mark.substr(0, mark.size() - rest.size()))
                                          ? std::optional(mark.size() - rest.size())
                                          : std::nullopt)
                                   : FoldedPrefix(text, mark);
    if (length) {
      text.remove_prefix(*length);
      return afternoon;
    }
  }
  if (width == 1) return std::nullopt;
  if (culture.pm.empty()) return true;
  if (culture.am.empty()) return false;
  return std::nullopt;
}

/// "+5" for one z, "+05" for two, "+05:30" or "+0530" for more.
std::optional<std::int64_t> TakeOffset(std::string_view& text, std::size_t width) {
  if (!text.starts_with('+') && !text.starts_with('-')) return std::nullopt;
  const std::int64_t sign = text.front() == '-' ? -1 : 1;
  text.remove_prefix(1);
  const auto hours = TakeDigits(text, width == 2 ? 2 : 1, 2);
  if (!hours) return std::nullopt;
  std::optional<int> minutes = 0;
  if (width > 2) {
    if (text.starts_with(':')) text.remove_prefix(1);
    minutes = TakeDigits(text, 2, 2);
  }
  if (!minutes || *minutes > 59) return std::nullopt;
  return sign * (*hours * 3600 + *minutes * 60);
}

/// Up to `width` digits, and exactly so many for f. In ticks.
std::optional<std::int64_t> TakeFraction(std::string_view& text, const Token& token) {
  const std::size_t before = text.size();
  const auto value = TakeDigits(text, token.field == 'f' ? token.width : 0, token.width);
  if (!value) return std::nullopt;
  std::int64_t ticks = *value;
  for (std::size_t digits = before - text.size(); digits < FractionDigits; ++digits) ticks *= 10;
  return ticks;
}

/// Reads one field off the front of `text`.
bool ReadField(std::string_view& text, const Token& token, const host::Culture& culture,
               Reading& reading) {
  const std::size_t width = token.width;
  const auto settle = [](std::optional<int>& slot, std::optional<int> value) {
    return value && Settle(slot, *value);
  };
  switch (token.field) {
    case 'y':
      reading.twoDigitYear = reading.twoDigitYear || width <= 2;
      return settle(reading.year, TakeDigits(text, width, std::max<std::size_t>(width, 2)));
    case 'M': {
      if (width <= 2) return settle(reading.month, TakeDigits(text, width, 2));
      const auto month =
          width == 3 ? TakeName(text, {culture.shortMonthNames, culture.shortStandaloneMonthNames})
                     : TakeName(text, {culture.monthNames, culture.standaloneMonthNames});
      return settle(reading.month, month ? std::optional(*month + 1) : std::nullopt);
    }
    case 'd':
      if (width <= 2) return settle(reading.day, TakeDigits(text, width, 2));
      return settle(reading.dayOfWeek,
                    TakeName(text, {width == 3 ? culture.shortDayNames : culture.dayNames}));
    case 'h': reading.twelveHours = true; [[fallthrough]];
    case 'H': return settle(reading.hour, TakeDigits(text, width == 1 ? 1 : 2, 2));
    case 'm': return settle(reading.minute, TakeDigits(text, width == 1 ? 1 : 2, 2));
    case 's': return settle(reading.second, TakeDigits(text, width == 1 ? 1 : 2, 2));
    case 'f':
    case 'F': {
      const auto ticks = TakeFraction(text, token);
      return ticks && Settle(reading.fraction, *ticks);
    }
    case 't': {
      const auto afternoon = TakeHalfOfDay(text, width, culture);
      return afternoon && Settle(reading.afternoon, *afternoon);
    }
    case 'z': {
      const auto offset = TakeOffset(text, width);
      return offset && Settle(reading.offset, *offset);
    }
    case 'G':
      if (!text.starts_with(UniversalTime)) return false;
      text.remove_prefix(UniversalTime.size());
      return Settle(reading.offset, std::int64_t{0});
    case 'K':
      // Universal time, an offset, or nothing.
      if (text.starts_with('Z')) {
        text.remove_prefix(1);
        return Settle(reading.offset, std::int64_t{0});
      }
      if (text.starts_with('+') || text.starts_with('-')) {
        const auto offset = TakeOffset(text, 3);
        return offset && Settle(reading.offset, *offset);
      }
      return true;
    case 'g':
      // A culture without an era reads it from nothing.
      return TakeName(text, {std::array{culture.era, culture.abbreviatedEra}}).has_value() ||
             (culture.era.empty() && culture.abbreviatedEra.empty());
    default: return false;
  }
}

/// The hour of a 24-hour clock, when the half of the day agrees with it.
std::optional<int> HourOfDay(const Reading& reading) {
  const int hour = reading.hour.value_or(0);
  if (reading.twelveHours) {
    if (hour > 12) return std::nullopt;
    return hour % 12 + (reading.afternoon.value_or(false) ? 12 : 0);
  }
  if (reading.afternoon && *reading.afternoon != (hour >= 12)) return std::nullopt;
  return hour;
}

std::optional<Date> Assemble(const Reading& reading) {
  const Date today = Date::LocalNow();
  std::optional<int> year = reading.year;
  if (year && reading.twoDigitYear) *year += *year < 50 ? 2000 : 1900;
  const bool namesDay = year || reading.month || reading.day;
  const auto day = namesDay ? Date::OfDay(year.value_or(today.Year()), reading.month.value_or(1),
                                          reading.day.value_or(1))
                            : today.Midnight();
  const auto hour = HourOfDay(reading);
  const int minute = reading.minute.value_or(0);
  const int second = reading.second.value_or(0);
  if (!day || !hour || *hour > 23 || minute > 59 || second > 59) return std::nullopt;
  const Date date = day->Plus(*hour * 3600 + minute * 60 + second, TicksPerSecond)
                        .Plus(reading.fraction.value_or(0), 1);
  if (reading.dayOfWeek && *reading.dayOfWeek != date.DayOfWeek()) return std::nullopt;
  if (!reading.offset) return date;

  // A text of a known zone becomes the local time of the same moment.
  if (*reading.offset > WidestOffset || *reading.offset < -WidestOffset) return std::nullopt;
  return LocalTimeAt(date.Ticks() - *reading.offset * TicksPerSecond);
}

std::optional<Date> ReadExactly(std::string_view text, std::string_view pattern,
                                const host::Culture& culture, Reading reading) {
  const auto tokens = Tokenize(pattern, culture);
  if (!tokens || text.empty()) return std::nullopt;
  for (std::size_t i = 0; i < tokens->size(); ++i) {
    const Token& token = (*tokens)[i];
    if (token.field != 0) {
      if (!ReadField(text, token, culture, reading)) return std::nullopt;
    } else if (text.starts_with(token.literal)) {
      text.remove_prefix(token.literal.size());
    } else if (token.beforeFraction) {
      ++i;
    } else {
      return std::nullopt;
    }
  }
  return text.empty() ? Assemble(reading) : std::nullopt;
}

std::string FieldText(const Date& date, const Token& token) {
  const auto padded = [&](std::int64_t value) {
    return host::ToPaddedText(value, static_cast<int>(std::min<std::size_t>(token.width, 2)));
  };
  switch (token.field) {
    case 'y':
      return token.width <= 2 ? padded(date.Year() % 100)
                              : host::ToPaddedText(date.Year(), static_cast<int>(token.width));
    case 'M': return padded(date.Month());
    case 'd': return padded(date.Day());
    case 'H': return padded(date.Ticks() / TicksPerHour % 24);
    case 'm': return padded(date.Ticks() / TicksPerMinute % 60);
    case 's': return padded(date.Ticks() / TicksPerSecond % 60);
    case 'f':
      return host::ToPaddedText(date.Ticks() % TicksPerSecond, FractionDigits)
          .substr(0, token.width);
    default: return token.literal;
  }
}

bool IsWritten(const Token& token) {
  return token.field == 0 ||
         std::string_view("yHmsf").find(token.field) != std::string_view::npos ||
         ((token.field == 'M' || token.field == 'd') && token.width <= 2);
}

}  // namespace

Date::Date(std::int64_t ticks, Kind kind) : _ticks(ticks), _kind(kind) {
  if (ticks < 0 || ticks >= EndOfTime) FailOnRange();
}

std::optional<Date> Date::OfDay(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) {
    return std::nullopt;
  }
  const auto calendarDay = chrono::year(year) / month / day;
  if (!calendarDay.ok()) return std::nullopt;
  const std::int64_t sinceEpoch = chrono::sys_days(calendarDay).time_since_epoch().count();
  return Date((DaysBeforeEpoch + sinceEpoch) * TicksPerDay, Kind::Unspecified);
}

Date Date::UnixEpoch() { return {DaysBeforeEpoch * TicksPerDay, Kind::Utc}; }

Date Date::UtcNow() {
  return UnixEpoch().Plus(
      chrono::floor<TickCount>(host::Env().clock->Now().time_since_epoch()).count(), 1);
}

Date Date::LocalNow() {
  const auto local = LocalTimeAt(UtcNow().Ticks());
  if (!local) FailOnRange();
  return *local;
}

std::optional<Date> Date::Parse(std::string_view text, std::string_view pattern) {
  const host::Culture& culture = host::CurrentCulture();
  if (pattern.size() != 1) return ReadExactly(text, pattern, culture, {});
  const auto named = NamedPattern(pattern.front(), culture);
  if (!named) return std::nullopt;
  if (std::string_view("OoRrsu").find(pattern.front()) != std::string_view::npos) {
    return ReadExactly(text, *named, host::Culture(), {});
  }
  Reading reading;
  if (pattern == "U") reading.offset = 0;  // Universal time.
  return ReadExactly(text, *named, culture, reading);
}

std::string Date::Format(std::string_view pattern) const {
  const auto tokens = Tokenize(pattern, host::CurrentCulture());
  if (!tokens || !std::ranges::all_of(*tokens, IsWritten)) {
    throw host::Failure(host::Format("\"{}\" is no numeric date pattern", pattern));
  }
  std::string text;
  for (const Token& token : *tokens) text += FieldText(*this, token);
  return text;
}

int Date::Year() const { return static_cast<int>(CalendarDay(*this).year()); }
int Date::Month() const { return static_cast<int>(unsigned{CalendarDay(*this).month()}); }
int Date::Day() const { return static_cast<int>(unsigned{CalendarDay(*this).day()}); }

int Date::DayOfYear() const {
  return static_cast<int>((*this - *OfDay(Year(), 1, 1)).Ticks / TicksPerDay) + 1;
}

Date Date::Plus(std::int64_t count, std::int64_t ticksPerUnit) const {
  if (count > EndOfTime / ticksPerUnit || count < -EndOfTime / ticksPerUnit) FailOnRange();
  return {_ticks + count * ticksPerUnit, _kind};
}

}  // namespace Kestrune::Utils
