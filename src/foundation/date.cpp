#include "foundation/date.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <vector>

#include "host/environment.h"

namespace Kestrune::Utils {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t DaysBeforeEpoch = 719'162;
constexpr std::int64_t EndOfTime = 3'652'059 * TicksPerDay;
constexpr std::size_t FractionDigits = 7;

[[noreturn]] void FailOnRange() { throw host::Failure("a date must lie in the years 1 to 9999"); }

chrono::year_month_day CalendarDay(const Date& date) {
  return chrono::sys_days(chrono::days(date.Ticks() / TicksPerDay - DaysBeforeEpoch));
}

/// A piece of a pattern: `width` times the letter `field`, or a literal when that is 0.
struct Token {
  char field = 0;
  std::size_t width = 0;
  std::string literal;
};

std::size_t WidestForm(char field) {
  if (field == 'y') return 4;
  if (field == 'f') return FractionDigits;
  return std::string_view("MdHms").find(field) != std::string_view::npos ? 2 : 0;
}

/// Nothing when the pattern asks for more than numbers: names of months, zones and the like.
std::optional<std::vector<Token>> Tokenize(std::string_view pattern) {
  constexpr std::string_view Fields = "yMdHmsfFghKtz";
  std::vector<Token> tokens;
  while (!pattern.empty()) {
    const char first = pattern.front();
    std::size_t length = 1;
    if (Fields.find(first) != std::string_view::npos) {
      length = std::min(pattern.find_first_not_of(first), pattern.size());
      if (length > WidestForm(first)) return std::nullopt;
      tokens.push_back({first, length, {}});
    } else if (first == '\'' || first == '"' || first == '\\') {
      const std::size_t end = first == '\\' ? 2 : pattern.find(first, 1);
      if (end > pattern.size()) return std::nullopt;
      tokens.push_back({.literal = std::string(pattern.substr(1, end - 1))});
      length = first == '\\' ? end : end + 1;
    } else {
      const host::Culture& culture = host::CurrentCulture();
      tokens.push_back({.literal = first == '/'   ? culture.dateSeparator
                                   : first == ':' ? culture.timeSeparator
                                                  : std::string(1, first)});
    }
    pattern.remove_prefix(length);
  }
  return tokens;
}

/// Takes one field's digits off the front of `text`. A fraction comes back in ticks.
std::optional<int> TakeField(std::string_view& text, const Token& token) {
  const std::size_t most = token.field == 'f' ? token.width : std::max<std::size_t>(token.width, 2);
  std::size_t digits = 0;
  int value = 0;
  for (; digits < std::min(most, text.size()) && text[digits] >= '0' && text[digits] <= '9';
       ++digits) {
    value = value * 10 + (text[digits] - '0');
  }
  if (digits < token.width) return std::nullopt;
  text.remove_prefix(digits);

  for (; token.field == 'f' && digits < FractionDigits; ++digits) value *= 10;
  if (token.field == 'y' && token.width <= 2) value += value < 50 ? 2000 : 1900;
  return value;
}

std::optional<Date> Assemble(const std::map<char, int>& fields) {
  const auto field = [&](char letter, int fallback) {
    return fields.contains(letter) ? fields.at(letter) : fallback;
  };
  const Date today = Date::LocalNow();
  const bool namesDay = fields.contains('y') || fields.contains('M') || fields.contains('d');
  const auto day = namesDay ? Date::OfDay(field('y', today.Year()), field('M', 1), field('d', 1))
                            : today.Midnight();
  if (!day || field('H', 0) > 23 || field('m', 0) > 59 || field('s', 0) > 59) return std::nullopt;
  return day->Plus(field('H', 0) * 3600 + field('m', 0) * 60 + field('s', 0), TicksPerSecond)
      .Plus(field('f', 0), 1);
}

std::string FieldText(const Date& date, const Token& token) {
  const auto padded = [&](std::int64_t value) {
    return host::ToPaddedText(value, static_cast<int>(token.width));
  };
  switch (token.field) {
    case 'y': return padded(token.width <= 2 ? date.Year() % 100 : date.Year());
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
  using TickCount = chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>;
  return UnixEpoch().Plus(
      chrono::floor<TickCount>(host::Env().clock->Now().time_since_epoch()).count(), 1);
}

Date Date::LocalNow() {
  return {UtcNow().Plus(host::Env().clock->LocalOffset().count(), TicksPerSecond).Ticks(),
          Kind::Local};
}

std::optional<Date> Date::Parse(std::string_view text, std::string_view pattern) {
  const auto tokens = Tokenize(pattern);
  if (!tokens) return std::nullopt;

  std::map<char, int> fields;
  for (const Token& token : *tokens) {
    if (token.field == 0) {
      if (!text.starts_with(token.literal)) return std::nullopt;
      text.remove_prefix(token.literal.size());
      continue;
    }
    // A field may come twice, but must agree with itself.
    const auto value = TakeField(text, token);
    if (!value || fields.try_emplace(token.field, *value).first->second != *value) {
      return std::nullopt;
    }
  }
  return text.empty() && !fields.empty() ? Assemble(fields) : std::nullopt;
}

std::string Date::Format(std::string_view pattern) const {
  const auto tokens = Tokenize(pattern);
  if (!tokens) throw host::Failure(host::Format("\"{}\" is no numeric date pattern", pattern));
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
