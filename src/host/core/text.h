#pragma once

#include <array>
#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "host/core/names.h"
#include "host/math/math.h"

namespace host {

/// How the player's locale writes numbers and dates. Each default is the English one.
struct Culture {
  std::string decimalSeparator = ".";
  std::string groupSeparator = ",";
  std::string negativeSign = "-";
  std::string dateSeparator = "/";
  std::string timeSeparator = ":";

  /// From Sunday to Saturday, and from January to December. A month's name is in the form that
  /// follows a day's number. Where the language writes a month that stands alone otherwise, the
  /// standalone names hold that form; elsewhere they are empty.
  std::array<std::string, 7> shortDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  std::array<std::string, 7> dayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};
  std::array<std::string, 12> shortMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::array<std::string, 12> monthNames{"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};
  std::array<std::string, 12> shortStandaloneMonthNames;
  std::array<std::string, 12> standaloneMonthNames;
  std::string am = "AM";
  std::string pm = "PM";
  std::string era = "A.D.";
  std::string abbreviatedEra = "AD";

  /// Date patterns, in letters such as "d" for the day, "MMMM" for the month's name and "tt" for
  /// AM or PM.
  std::string shortDate = "M/d/yyyy";
  std::string longDate = "dddd, MMMM d, yyyy";
  std::string shortTime = "h:mm tt";
  std::string longTime = "h:mm:ss tt";
  std::string monthDay = "MMMM d";
  std::string yearMonth = "MMMM yyyy";

  /// Read from the locale that the process's environment names.
  static Culture OfDevice();
};

const Culture& CurrentCulture();

/// Numbers are written in the current culture without group separators; a real number gets the
/// fewest digits that read back as the same value.
std::string ToText(long long value);
std::string ToText(float value);
std::string ToText(double value);
inline std::string ToText(std::string_view text) { return std::string(text); }

/// "(8, 0, -16)", whatever the culture.
std::string ToText(const Vec3Int& value);

template <std::integral T>
std::string ToText(T value) {
  return ToText(static_cast<long long>(value));
}

template <Enum E>
std::string ToText(E value) {
  const std::string_view name = NameOf(value);
  return name.empty() ? ToText(static_cast<long long>(value)) : std::string(name);
}

/// Padded with zeros to at least `digits` digits, behind any sign.
std::string ToPaddedText(long long value, int digits);

/// Rounded to `maxDecimals`, halves away from zero, with trailing zeros kept only up to
/// `minDecimals`.
std::string ToFixedText(double value, int minDecimals, int maxDecimals);

/// Read in the current culture, with blanks allowed around the number and, in a real number, group
/// separators. Nothing when the text is no such number or is out of range.
std::optional<long long> ParseInteger(std::string_view text);
std::optional<double> ParseReal(std::string_view text);

/// From the digits RRGGBB or RRGGBBAA; nothing for any other text.
std::optional<Color> ParseHexColor(std::string_view digits);

/// Stands in for bytes that are no character.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Takes one UTF-8 character off the front of `text`, which must not be empty.
char32_t TakeCodePoint(std::string_view& text);

/// The character that stands for both cases of a letter, in every script: a capital's small
/// letter, and the usual form of a small letter that has two, such as the final sigma. Other
/// characters stay as they are. The dotted and the dotless i of Turkish both become i, so that its
/// capitals fold as its small letters do.
char32_t FoldedCase(char32_t character);

namespace detail {
std::string Substitute(std::string_view pattern, std::initializer_list<std::string> values);
}

/// Replaces each "{n}" by the text of argument n, and each "{}" by that of the next argument.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return detail::Substitute(pattern, {ToText(args)...});
}

}  // namespace host
