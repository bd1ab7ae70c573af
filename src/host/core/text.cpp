#include "host/core/text.h"

#include <langinfo.h>

#include <array>
#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>

#include "host/environment.h"

namespace host {
namespace {

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  if (from.empty()) return text;
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string Localized(std::string text) {
  const Culture& culture = CurrentCulture();
  const bool negative = text.starts_with('-');
  text = Replaced(text.substr(negative ? 1 : 0), ".", culture.decimalSeparator);
  return negative ? culture.negativeSign + text : text;
}

template <class T, class... Options>
std::string Digits(T value, Options... options) {
  std::array<char, 400> buffer{};
  return {buffer.data(),
          std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, options...).ptr};
}

/// Without the blanks around it, and with its sign as `from_chars` wants it.
std::string PlainSigned(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
  const std::string& minus = CurrentCulture().negativeSign;
  if (text.starts_with(minus)) return "-" + std::string(text.substr(minus.size()));
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return std::string(text);
}

template <class T>
std::optional<T> ParseWhole(const std::string& text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc{} && stop == end ? std::optional(value) : std::nullopt;
}

/// The text between the first two fields of a strftime pattern, such as the "." of "%d.%m.%Y".
std::string SeparatorOf(std::string_view pattern, const std::string& fallback) {
  const auto second = pattern.find('%', 2);
  if (!pattern.starts_with('%') || second == std::string_view::npos || second == 2) return fallback;
  return std::string(pattern.substr(2, second - 2));
}

constexpr std::string_view kStrftimeFlags = "-_0^#";

/// The letters of the date texts for one strftime conversion, such as "MM" for "%m". A "-" flag
/// drops the padding: "M" for "%-m".
std::optional<std::string_view> DateFieldOf(char conversion, bool unpadded) {
  switch (conversion) {
    case 'Y': return "yyyy";
    case 'y': return "yy";
    case 'm': return unpadded ? "M" : "MM";
    case 'd': return unpadded ? "d" : "dd";
    case 'e': return "d";
    case 'H': return unpadded ? "H" : "HH";
    case 'k': return "H";
    case 'I': return unpadded ? "h" : "hh";
    case 'l': return "h";
    case 'M': return unpadded ? "m" : "mm";
    case 'S': return unpadded ? "s" : "ss";
    case 'p':
    case 'P': return "tt";
    case 'a': return "ddd";
    case 'A': return "dddd";
    case 'b':
    case 'h': return "MMM";
    case 'B': return "MMMM";
    case 'z': return "zzz";
    case '%': return "\\%";
    default: return std::nullopt;
  }
}

/// With the conversions that stand for others written out.
std::string ExpandComposites(std::string pattern, const std::string& twelveHourTime) {
  pattern = Replaced(pattern, "%r", twelveHourTime);
  pattern = Replaced(pattern, "%T", "%H:%M:%S");
  pattern = Replaced(pattern, "%R", "%H:%M");
  pattern = Replaced(pattern, "%D", "%m/%d/%y");
  return Replaced(pattern, "%F", "%Y-%m-%d");
}

/// A strftime pattern in the letters of the date texts, its other text kept as it stands. Nothing
/// when it has a field that they cannot read, such as a zone's name or a week number.
std::optional<std::string> DatePatternOf(std::string_view pattern) {
  std::string letters;
  while (!pattern.empty()) {
    const char first = pattern.front();
    pattern.remove_prefix(1);
    if (first != '%') {
      const bool isLetter = (first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z');
      if (isLetter || std::string_view("'\"\\%/:.").find(first) != std::string_view::npos) {
        letters += '\\';
      }
      letters += first;
      continue;
    }
    bool unpadded = false;
    while (!pattern.empty() && kStrftimeFlags.find(pattern.front()) != std::string_view::npos) {
      unpadded = unpadded || pattern.front() == '-';
      pattern.remove_prefix(1);
    }
    const auto field = pattern.empty() ? std::nullopt : DateFieldOf(pattern.front(), unpadded);
    if (!field) return std::nullopt;
    letters += *field;
    pattern.remove_prefix(1);
  }
  return letters.empty() ? std::nullopt : std::optional(letters);
}

/// A strftime pattern without its seconds and the text between them and the field before.
std::string WithoutSeconds(std::string pattern) {
  const auto seconds = pattern.find("%S");
  if (seconds == std::string::npos) return pattern;
  // Just after the conversion letter of the field before, which may have flags.
  std::size_t from = 0;
  if (const auto before = seconds == 0 ? std::string::npos : pattern.rfind('%', seconds - 1);
      before != std::string::npos) {
    from = std::min(pattern.find_first_not_of(kStrftimeFlags, before + 1) + 1, seconds);
  }
  return pattern.erase(from, seconds + 2 - from);
}

}  // namespace

Culture Culture::OfDevice() {
  Culture culture;
  const locale_t locale = newlocale(LC_NUMERIC_MASK | LC_TIME_MASK | LC_MONETARY_MASK, "", nullptr);
  if (locale == nullptr) return culture;
  const auto ask = [&](nl_item item, const std::string& fallback) {
    const std::string answer = nl_langinfo_l(item, locale);
    return answer.empty() ? fallback : answer;
  };
  culture.decimalSeparator = ask(RADIXCHAR, ".");
  culture.groupSeparator = ask(THOUSEP, culture.decimalSeparator == "," ? "." : ",");
  culture.negativeSign = ask(NEGATIVE_SIGN, "-");
  culture.dateSeparator = SeparatorOf(ask(D_FMT, ""), "/");
  culture.timeSeparator = SeparatorOf(ask(T_FMT, ""), ":");

  const auto askAll = [&](auto& names, nl_item first) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      names[i] = ask(static_cast<nl_item>(first + static_cast<nl_item>(i)), names[i]);
    }
  };
  askAll(culture.shortDayNames, ABDAY_1);
  askAll(culture.dayNames, DAY_1);
  askAll(culture.shortMonthNames, ABMON_1);
  askAll(culture.monthNames, MON_1);
  culture.am = ask(AM_STR, culture.am);
  culture.pm = ask(PM_STR, culture.pm);

  // The locale has no long date, and no pattern for a month's day or a year's month.
  const std::string twelveHourTime = ask(T_FMT_AMPM, "%I:%M:%S %p");
  const std::string date = ExpandComposites(ask(D_FMT, ""), twelveHourTime);
  const std::string time = ExpandComposites(ask(T_FMT, ""), twelveHourTime);
  culture.shortDate = DatePatternOf(date).value_or(culture.shortDate);
  culture.longTime = DatePatternOf(time).value_or(culture.longTime);
  culture.shortTime = DatePatternOf(WithoutSeconds(time)).value_or(culture.shortTime);
  freelocale(locale);
  return culture;
}

const Culture& CurrentCulture() { return Env().culture; }

std::string ToText(long long value) { return Localized(Digits(value)); }
std::string ToText(float value) { return Localized(Digits(value)); }
std::string ToText(double value) { return Localized(Digits(value)); }

std::string ToText(const Vec3Int& value) {
  return "(" + Digits(value.x) + ", " + Digits(value.y) + ", " + Digits(value.z) + ")";
}

std::string ToPaddedText(long long value, int digits) {
  std::string text = Digits(value);
  const std::size_t sign = value < 0 ? 1 : 0;
  while (std::cmp_less(text.size() - sign, digits)) text.insert(sign, 1, '0');
  return Localized(text);
}

std::string ToFixedText(double value, int minDecimals, int maxDecimals) {
  if (!std::isfinite(value)) return ToText(value);
  // 1.005 is stored a hair below its half. The nudge rounds it as the decimal it stands for.
  const double unit = std::pow(10.0, maxDecimals);
  const double rounded =
      std::abs(value) < 1e9 ? std::round(value * unit * (1 + 1e-14)) / unit : value;
  std::string text = Digits(rounded == 0 ? 0.0 : rounded, std::chars_format::fixed, maxDecimals);
  for (int left = maxDecimals; left > minDecimals && text.back() == '0'; --left) text.pop_back();
  if (text.back() == '.') text.pop_back();
  return Localized(text);
}

std::optional<long long> ParseInteger(std::string_view text) {
  return ParseWhole<long long>(PlainSigned(text));
}

std::optional<double> ParseReal(std::string_view text) {
  const Culture& culture = CurrentCulture();
  const std::string number = PlainSigned(text);
  const auto point = number.find(culture.decimalSeparator);
  std::string plain = Replaced(number.substr(0, point), culture.groupSeparator, "");
  if (plain.find('.') != std::string::npos) return std::nullopt;
  if (point != std::string::npos) {
    plain += "." + number.substr(point + culture.decimalSeparator.size());
  }
  const auto value = ParseWhole<double>(plain);
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<Color> ParseHexColor(std::string_view digits) {
  if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = digits.data() + digits.size();
  if (std::from_chars(digits.data(), end, bits, 16).ptr != end) return std::nullopt;
  if (digits.size() == 6) bits = bits << 8 | 0xFF;
  const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xC2 || lead > 0xF4) return kReplacementCharacter;

  const int length = std::countl_one(lead);
  char32_t codePoint = lead & (0x7FU >> length);
  for (int i = 1; i < length; ++i) {
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
    codePoint = codePoint << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  const bool isSurrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  return isSurrogate || codePoint > 0x10FFFF ? kReplacementCharacter : codePoint;
}

std::string detail::Substitute(std::string_view pattern,
                               std::initializer_list<std::string> values) {
  std::string text;
  std::size_t next = 0;
  while (!pattern.empty()) {
    const bool numbered = pattern.size() > 2 && pattern[0] == '{' && pattern[1] >= '0' &&
                          pattern[1] <= '9' && pattern[2] == '}';
    const std::size_t index = numbered ? static_cast<std::size_t>(pattern[1] - '0') : next;
    if ((numbered || pattern.starts_with("{}")) && index < values.size()) {
      text += values.begin()[index];
      next = index + 1;
      pattern.remove_prefix(numbered ? 3 : 2);
    } else {
      text += pattern.front();
      pattern.remove_prefix(1);
    }
  }
  return text;
}

}  // namespace host
