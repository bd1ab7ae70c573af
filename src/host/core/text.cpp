/*
 * Converts numbers, colours and strftime patterns between their plain and their localised forms,
 * and decodes and case-folds Unicode characters. Numbers are first written in the fixed notation
 * of `to_chars`, with "-" and ".", and `Localized` swaps in the culture's marks as the last step.
 * Parsing runs the other way: the text is brought into that plain notation, and `ParseWhole` then
 * accepts it whole or not at all. `Culture::OfDevice` fills a culture from the C library's locale,
 * keeping the English default wherever the locale gives no usable answer, while the conversions
 * take theirs from the environment through `CurrentCulture`.
 */
#include "host/core/text.h"

#include <langinfo.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>

#include "host/environment.h"

namespace host {
namespace {

// The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
// again. An empty `from` would match at each position and the loop would not end, hence the early
// return.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  if (from.empty()) return text;
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The leading minus is set aside while the point is replaced, so neither mark can disturb the
// other: with "," and "~" as the culture's marks, "-1.5" becomes "~1,5". The minus of an exponent,
// as in "1e-05", stays plain, which is also how `ParseReal` expects it.
std::string Localized(std::string text) {
  const Culture& culture = CurrentCulture();
  const bool negative = text.starts_with('-');
  text = Replaced(text.substr(negative ? 1 : 0), ".", culture.decimalSeparator);
  return negative ? culture.negativeSign + text : text;
}

// Without options this gives the shortest text that reads back as the same value. The largest
// double has 309 digits before its point, so in fixed notation the buffer holds a sign, a point
// and up to 89 decimals.
template <class T, class... Options>
std::string Digits(T value, Options... options) {
  std::array<char, 400> buffer{};
  return {buffer.data(),
          std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, options...).ptr};
}

/// Without the blanks around it, and with its sign as `from_chars` wants it.
std::string PlainSigned(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  // For a text of blanks alone the search gives `npos`, which the minimum turns into the text's
  // size. The next line then relies on `npos + 1` being 0 to return an empty text.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
  const std::string& minus = CurrentCulture().negativeSign;
  if (text.starts_with(minus)) return "-" + std::string(text.substr(minus.size()));
  // `from_chars` refuses a leading plus. "+-5" keeps its plus so that it is refused too, instead
  // of being read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return std::string(text);
}

// Nothing for an empty text, for a value out of range, or when characters are left over, as in
// "12a".
template <class T>
std::optional<T> ParseWhole(const std::string& text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc{} && stop == end ? std::optional(value) : std::nullopt;
}

/// The text between the first two fields of a strftime pattern, such as the "." of "%d.%m.%Y".
std::string SeparatorOf(std::string_view pattern, const std::string& fallback) {
  // Starts behind the first conversion. In "%d.%m.%Y" the second "%" is at 3, which leaves the "."
  // at 2. A pattern with a single composite, such as "%T", has no second field and gets the
  // fallback.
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
    // strftime pads "%e", "%k" and "%l" with a blank; here they become the unpadded forms.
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
  // "%r" goes first because the locale's own twelve-hour pattern may contain "%T" or "%R", which
  // the next steps then write out.
  pattern = Replaced(pattern, "%r", twelveHourTime);
  pattern = Replaced(pattern, "%T", "%H:%M:%S");
  pattern = Replaced(pattern, "%R", "%H:%M");
  pattern = Replaced(pattern, "%D", "%m/%d/%y");
  return Replaced(pattern, "%F", "%Y-%m-%d");
}

/// A strftime pattern in the letters of the date texts, its other text kept as it stands. Nothing
/// when it has a field that they cannot read, such as a zone's name or a week number.
std::optional<std::string> DatePatternOf(std::string_view pattern) {
  // For example, "%-d de %B" becomes "d \d\e MMMM", and "%d.%m.%Y" becomes "dd\.MM\.yyyy".
  std::string letters;
  while (!pattern.empty()) {
    const char first = pattern.front();
    pattern.remove_prefix(1);
    if (first != '%') {
      const bool isLetter = (first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z');
      // A literal letter must be escaped or it would read as a field. Bytes beyond ASCII are
      // copied bare, so UTF-8 text passes through unharmed.
      if (isLetter || std::string_view("'\"\\%/:.").find(first) != std::string_view::npos) {
        letters += '\\';
      }
      letters += first;
      continue;
    }
    bool unpadded = false;
    // Several flags may follow one another. Just "-" has an effect; the others are skipped.
    while (!pattern.empty() && kStrftimeFlags.find(pattern.front()) != std::string_view::npos) {
      unpadded = unpadded || pattern.front() == '-';
      pattern.remove_prefix(1);
    }
    // A lone "%" at the end counts as an unreadable field. One such field rejects the whole
    // pattern, so that the caller keeps its default instead of a pattern with a hole.
    const auto field = pattern.empty() ? std::nullopt : DateFieldOf(pattern.front(), unpadded);
    if (!field) return std::nullopt;
    letters += *field;
    pattern.remove_prefix(1);
  }
  return letters.empty() ? std::nullopt : std::optional(letters);
}

/// A strftime pattern without its seconds and the text between them and the field before.
std::string WithoutSeconds(std::string pattern) {
  // In "%H:%M:%S" the seconds are at 6 and the field before starts at 3, with its letter at 4.
  // Erasing from 5 up to 8 leaves "%H:%M". Text behind the seconds stays: "%I:%M:%S %p" becomes
  // "%I:%M %p".
  const auto seconds = pattern.find("%S");
  if (seconds == std::string::npos) return pattern;
  // Just after the conversion letter of the field before, which may have flags.
  std::size_t from = 0;
  // With the seconds at 0, `seconds - 1` would wrap round and the search would find "%S" itself.
  if (const auto before = seconds == 0 ? std::string::npos : pattern.rfind('%', seconds - 1);
      before != std::string::npos) {
    // The minimum keeps the start from passing the seconds when the field before has flags but no
    // letter.
    from = std::min(pattern.find_first_not_of(kStrftimeFlags, before + 1) + 1, seconds);
  }
  return pattern.erase(from, seconds + 2 - from);
}

/// From `first` to `last`, every `step`th character folds to the one `offset` further on.
struct CaseRun {
  // Both ends belong to the run. In {0x0100, 0x012E, 1, 2}, 0x0100 folds to 0x0101, while 0x0101
  // lies between the steps and stays as it is.
  char32_t first;
  char32_t last;
  // Negative where the folded form comes earlier: 0x0178 with -121 gives 0x00FF.
  int offset;
  char32_t step = 1;
};

/// In order, beyond ASCII: the simple case folding of Unicode 14, but for the Turkish i.
constexpr std::array kCaseRuns = std::to_array<CaseRun>(
    {{0x00B5, 0x00B5, 775},    {0x00C0, 0x00D6, 32},     {0x00D8, 0x00DE, 32},
     {0x0100, 0x012E, 1, 2},   {0x0130, 0x0130, -199},   {0x0131, 0x0131, -200},
     {0x0132, 0x0136, 1, 2},   {0x0139, 0x0147, 1, 2},   {0x014A, 0x0176, 1, 2},
     {0x0178, 0x0178, -121},   {0x0179, 0x017D, 1, 2},   {0x017F, 0x017F, -268},
     {0x0181, 0x0181, 210},    {0x0182, 0x0184, 1, 2},   {0x0186, 0x0186, 206},
     {0x0187, 0x0187, 1},      {0x0189, 0x018A, 205},    {0x018B, 0x018B, 1},
     {0x018E, 0x018E, 79},     {0x018F, 0x018F, 202},    {0x0190, 0x0190, 203},
     {0x0191, 0x0191, 1},      {0x0193, 0x0193, 205},    {0x0194, 0x0194, 207},
     {0x0196, 0x0196, 211},    {0x0197, 0x0197, 209},    {0x0198, 0x0198, 1},
     {0x019C, 0x019C, 211},    {0x019D, 0x019D, 213},    {0x019F, 0x019F, 214},
     {0x01A0, 0x01A4, 1, 2},   {0x01A6, 0x01A6, 218},    {0x01A7, 0x01A7, 1},
     {0x01A9, 0x01A9, 218},    {0x01AC, 0x01AC, 1},      {0x01AE, 0x01AE, 218},
     {0x01AF, 0x01AF, 1},      {0x01B1, 0x01B2, 217},    {0x01B3, 0x01B5, 1, 2},
     {0x01B7, 0x01B7, 219},    {0x01B8, 0x01B8, 1},      {0x01BC, 0x01BC, 1},
     {0x01C4, 0x01C4, 2},      {0x01C5, 0x01C5, 1},      {0x01C7, 0x01C7, 2},
     {0x01C8, 0x01C8, 1},      {0x01CA, 0x01CA, 2},      {0x01CB, 0x01DB, 1, 2},
     {0x01DE, 0x01EE, 1, 2},   {0x01F1, 0x01F1, 2},      {0x01F2, 0x01F4, 1, 2},
     {0x01F6, 0x01F6, -97},    {0x01F7, 0x01F7, -56},    {0x01F8, 0x021E, 1, 2},
     {0x0220, 0x0220, -130},   {0x0222, 0x0232, 1, 2},   {0x023A, 0x023A, 10795},
     {0x023B, 0x023B, 1},      {0x023D, 0x023D, -163},   {0x023E, 0x023E, 10792},
     {0x0241, 0x0241, 1},      {0x0243, 0x0243, -195},   {0x0244, 0x0244, 69},
     {0x0245, 0x0245, 71},     {0x0246, 0x024E, 1, 2},   {0x0345, 0x0345, 116},
     {0x0370, 0x0372, 1, 2},   {0x0376, 0x0376, 1},      {0x037F, 0x037F, 116},
     {0x0386, 0x0386, 38},     {0x0388, 0x038A, 37},     {0x038C, 0x038C, 64},
     {0x038E, 0x038F, 63},     {0x0391, 0x03A1, 32},     {0x03A3, 0x03AB, 32},
     {0x03C2, 0x03C2, 1},      {0x03CF, 0x03CF, 8},      {0x03D0, 0x03D0, -30},
     {0x03D1, 0x03D1, -25},    {0x03D5, 0x03D5, -15},    {0x03D6, 0x03D6, -22},
     {0x03D8, 0x03EE, 1, 2},   {0x03F0, 0x03F0, -54},    {0x03F1, 0x03F1, -48},
     {0x03F4, 0x03F4, -60},    {0x03F5, 0x03F5, -64},    {0x03F7, 0x03F7, 1},
     {0x03F9, 0x03F9, -7},     {0x03FA, 0x03FA, 1},      {0x03FD, 0x03FF, -130},
     {0x0400, 0x040F, 80},     {0x0410, 0x042F, 32},     {0x0460, 0x0480, 1, 2},
     {0x048A, 0x04BE, 1, 2},   {0x04C0, 0x04C0, 15},     {0x04C1, 0x04CD, 1, 2},
     {0x04D0, 0x052E, 1, 2},   {0x0531, 0x0556, 48},     {0x10A0, 0x10C5, 7264},
     {0x10C7, 0x10C7, 7264},   {0x10CD, 0x10CD, 7264},   {0x13F8, 0x13FD, -8},
     {0x1C80, 0x1C80, -6222},  {0x1C81, 0x1C81, -6221},  {0x1C82, 0x1C82, -6212},
     {0x1C83, 0x1C84, -6210},  {0x1C85, 0x1C85, -6211},  {0x1C86, 0x1C86, -6204},
     {0x1C87, 0x1C87, -6180},  {0x1C88, 0x1C88, 35267},  {0x1C90, 0x1CBA, -3008},
     {0x1CBD, 0x1CBF, -3008},  {0x1E00, 0x1E94, 1, 2},   {0x1E9B, 0x1E9B, -58},
     {0x1E9E, 0x1E9E, -7615},  {0x1EA0, 0x1EFE, 1, 2},   {0x1F08, 0x1F0F, -8},
     {0x1F18, 0x1F1D, -8},     {0x1F28, 0x1F2F, -8},     {0x1F38, 0x1F3F, -8},
     {0x1F48, 0x1F4D, -8},     {0x1F59, 0x1F5F, -8, 2},  {0x1F68, 0x1F6F, -8},
     {0x1F88, 0x1F8F, -8},     {0x1F98, 0x1F9F, -8},     {0x1FA8, 0x1FAF, -8},
     {0x1FB8, 0x1FB9, -8},     {0x1FBA, 0x1FBB, -74},    {0x1FBC, 0x1FBC, -9},
     {0x1FBE, 0x1FBE, -7173},  {0x1FC8, 0x1FCB, -86},    {0x1FCC, 0x1FCC, -9},
     {0x1FD8, 0x1FD9, -8},     {0x1FDA, 0x1FDB, -100},   {0x1FE8, 0x1FE9, -8},
     {0x1FEA, 0x1FEB, -112},   {0x1FEC, 0x1FEC, -7},     {0x1FF8, 0x1FF9, -128},
     {0x1FFA, 0x1FFB, -126},   {0x1FFC, 0x1FFC, -9},     {0x2126, 0x2126, -7517},
     {0x212A, 0x212A, -8383},  {0x212B, 0x212B, -8262},  {0x2132, 0x2132, 28},
     {0x2160, 0x216F, 16},     {0x2183, 0x2183, 1},      {0x24B6, 0x24CF, 26},
     {0x2C00, 0x2C2F, 48},     {0x2C60, 0x2C60, 1},      {0x2C62, 0x2C62, -10743},
     {0x2C63, 0x2C63, -3814},  {0x2C64, 0x2C64, -10727}, {0x2C67, 0x2C6B, 1, 2},
     {0x2C6D, 0x2C6D, -10780}, {0x2C6E, 0x2C6E, -10749}, {0x2C6F, 0x2C6F, -10783},
     {0x2C70, 0x2C70, -10782}, {0x2C72, 0x2C72, 1},      {0x2C75, 0x2C75, 1},
     {0x2C7E, 0x2C7F, -10815}, {0x2C80, 0x2CE2, 1, 2},   {0x2CEB, 0x2CED, 1, 2},
     {0x2CF2, 0x2CF2, 1},      {0xA640, 0xA66C, 1, 2},   {0xA680, 0xA69A, 1, 2},
     {0xA722, 0xA72E, 1, 2},   {0xA732, 0xA76E, 1, 2},   {0xA779, 0xA77B, 1, 2},
     {0xA77D, 0xA77D, -35332}, {0xA77E, 0xA786, 1, 2},   {0xA78B, 0xA78B, 1},
     {0xA78D, 0xA78D, -42280}, {0xA790, 0xA792, 1, 2},   {0xA796, 0xA7A8, 1, 2},
     {0xA7AA, 0xA7AA, -42308}, {0xA7AB, 0xA7AB, -42319}, {0xA7AC, 0xA7AC, -42315},
     {0xA7AD, 0xA7AD, -42305}, {0xA7AE, 0xA7AE, -42308}, {0xA7B0, 0xA7B0, -42258},
     {0xA7B1, 0xA7B1, -42282}, {0xA7B2, 0xA7B2, -42261}, {0xA7B3, 0xA7B3, 928},
     {0xA7B4, 0xA7C2, 1, 2},   {0xA7C4, 0xA7C4, -48},    {0xA7C5, 0xA7C5, -42307},
     {0xA7C6, 0xA7C6, -35384}, {0xA7C7, 0xA7C9, 1, 2},   {0xA7D0, 0xA7D0, 1},
     {0xA7D6, 0xA7D8, 1, 2},   {0xA7F5, 0xA7F5, 1},      {0xAB70, 0xABBF, -38864},
     {0xFF21, 0xFF3A, 32},     {0x10400, 0x10427, 40},   {0x104B0, 0x104D3, 40},
     {0x10570, 0x1057A, 39},   {0x1057C, 0x1058A, 39},   {0x1058C, 0x10592, 39},
     {0x10594, 0x10595, 39},   {0x10C80, 0x10CB2, 64},   {0x118A0, 0x118BF, 32},
     {0x16E40, 0x16E5F, 32},   {0x1E900, 0x1E921, 34}});

}  // namespace

// The empty name makes `newlocale` read the environment's settings, without changing the process's
// global locale. When that locale is not installed, the English defaults are returned.
Culture Culture::OfDevice() {
  Culture culture;
  const locale_t locale = newlocale(LC_NUMERIC_MASK | LC_TIME_MASK | LC_MONETARY_MASK, "", nullptr);
  if (locale == nullptr) return culture;
  // Each answer is copied into a string at once, because the locale's own storage must not be used
  // after `freelocale`.
  const auto ask = [&](nl_item item, const std::string& fallback) {
    const std::string answer = nl_langinfo_l(item, locale);
    return answer.empty() ? fallback : answer;
  };
  culture.decimalSeparator = ask(RADIXCHAR, ".");
  // The fallback depends on the decimal separator, so that a culture with a decimal "," does not
  // get "," for its groups as well.
  culture.groupSeparator = ask(THOUSEP, culture.decimalSeparator == "," ? "." : ",");
  culture.negativeSign = ask(NEGATIVE_SIGN, "-");
  culture.dateSeparator = SeparatorOf(ask(D_FMT, ""), "/");
  culture.timeSeparator = SeparatorOf(ask(T_FMT, ""), ":");

  // Counts on the items of a list having consecutive values, as `ABDAY_1` to `ABDAY_7` do. Each
  // name is its own fallback, so an empty answer leaves it unchanged.
  const auto askAll = [&](auto& names, nl_item first) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      names[i] = ask(static_cast<nl_item>(first + static_cast<nl_item>(i)), names[i]);
    }
  };
  askAll(culture.shortDayNames, ABDAY_1);
  askAll(culture.dayNames, DAY_1);
  askAll(culture.shortMonthNames, ABMON_1);
  askAll(culture.monthNames, MON_1);
  askAll(culture.shortStandaloneMonthNames, _NL_ABALTMON_1);
  askAll(culture.standaloneMonthNames, ALTMON_1);
  culture.am = ask(AM_STR, culture.am);
  culture.pm = ask(PM_STR, culture.pm);

  // The locale has no long date, and no pattern for a month's day or a year's month.
  const std::string twelveHourTime = ask(T_FMT_AMPM, "%I:%M:%S %p");
  const std::string date = ExpandComposites(ask(D_FMT, ""), twelveHourTime);
  const std::string time = ExpandComposites(ask(T_FMT, ""), twelveHourTime);
  // Nothing from `DatePatternOf`, for an empty pattern or one with an unreadable field, keeps the
  // English pattern.
  culture.shortDate = DatePatternOf(date).value_or(culture.shortDate);
  culture.longTime = DatePatternOf(time).value_or(culture.longTime);
  culture.shortTime = DatePatternOf(WithoutSeconds(time)).value_or(culture.shortTime);
  freelocale(locale);
  return culture;
}

const Culture& CurrentCulture() { return Env().culture; }

std::string ToText(long long value) { return Localized(Digits(value)); }
// Needs its own overload: widened to double, 0.1f would be written with the digits of its stored
// value, 0.10000000149011612.
std::string ToText(float value) { return Localized(Digits(value)); }
std::string ToText(double value) { return Localized(Digits(value)); }

// Uses `Digits` directly, passing by `Localized`, to stay independent of the culture.
std::string ToText(const Vec3Int& value) {
  return "(" + Digits(value.x) + ", " + Digits(value.y) + ", " + Digits(value.z) + ")";
}

std::string ToPaddedText(long long value, int digits) {
  std::string text = Digits(value);
  // Zeros go in behind the plain one-byte "-", so this must come before `Localized`, whose sign
  // may be longer. -5 with three digits gives "-005". A text that is long enough already is not
  // cut.
  const std::size_t sign = value < 0 ? 1 : 0;
  while (std::cmp_less(text.size() - sign, digits)) text.insert(sign, 1, '0');
  return Localized(text);
}

std::string ToFixedText(double value, int minDecimals, int maxDecimals) {
  // Infinities and NaN have no decimals to round or strip.
  if (!std::isfinite(value)) return ToText(value);
  // 1.005 is stored a hair below its half. The nudge rounds it as the decimal it stands for.
  const double unit = std::pow(10.0, maxDecimals);
  // For 1.005 and two decimals, the product is just under 100.5; the nudge lifts it over, and
  // rounding gives 101 and so 1.01. From 1e9 on, the value goes unrounded to `to_chars`, which
  // rounds what is stored.
  const double rounded =
      std::abs(value) < 1e9 ? std::round(value * unit * (1 + 1e-14)) / unit : value;
  // Rounding -0.001 to two decimals gives a negative zero, which would be written with a minus.
  // The comparison treats both zeros alike and puts in the positive one.
  std::string text = Digits(rounded == 0 ? 0.0 : rounded, std::chars_format::fixed, maxDecimals);
  // Counts decimals, so with a `minDecimals` of 0 or more the zeros of the whole part are out of
  // reach: 100 with no decimals stays "100". 2 with up to two decimals goes from "2.00" to "2.",
  // and the next line drops the point, which is still "." here.
  for (int left = maxDecimals; left > minDecimals && text.back() == '0'; --left) text.pop_back();
  if (text.back() == '.') text.pop_back();
  return Localized(text);
}

// Group separators are not removed here, so "1,234" gives nothing.
std::optional<long long> ParseInteger(std::string_view text) {
  return ParseWhole<long long>(PlainSigned(text));
}

// With a decimal "," and a group ".", "1.234,5" splits at the comma; "1.234" loses its separator
// and the result is "1234.5". Separators are removed from the whole part alone, so one among the
// decimals makes the parse fail.
std::optional<double> ParseReal(std::string_view text) {
  const Culture& culture = CurrentCulture();
  const std::string number = PlainSigned(text);
  const auto point = number.find(culture.decimalSeparator);
  std::string plain = Replaced(number.substr(0, point), culture.groupSeparator, "");
  // A "." left over here is neither of the culture's separators, yet `from_chars` would take it
  // for a decimal point.
  if (plain.find('.') != std::string::npos) return std::nullopt;
  if (point != std::string::npos) {
    plain += "." + number.substr(point + culture.decimalSeparator.size());
  }
  const auto value = ParseWhole<double>(plain);
  // `from_chars` also reads "inf" and "nan", which are refused here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<Color> ParseHexColor(std::string_view digits) {
  if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = digits.data() + digits.size();
  // Stopping short of the end means that some character is no hex digit. Eight digits fill 32 bits
  // exactly, so overflow needs no check.
  if (std::from_chars(digits.data(), end, bits, 16).ptr != end) return std::nullopt;
  // Six digits get an opaque alpha: "86CC52" becomes 0x86CC52FF, whose red is 0x86, or 134 / 255.
  if (digits.size() == 6) bits = bits << 8 | 0xFF;
  const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  // The first byte goes even when it is invalid, so a loop over the text moves on with each call.
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  // Refuses stray continuation bytes, 0xC0 and 0xC1, which could start only overlong forms, and
  // leads whose characters would lie beyond Unicode.
  if (lead < 0xC2 || lead > 0xF4) return kReplacementCharacter;

  // The lead's count of leading ones is the length in bytes. For E2 82 AC that is 3, the mask 0x0F
  // leaves 2, and the two next bytes add six bits each: 0x82, then 0x20AC.
  const int length = std::countl_one(lead);
  char32_t codePoint = lead & (0x7FU >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that does not fit stays in the text and starts the next character: E2 41 gives a
    // replacement character, then "A".
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
    codePoint = codePoint << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  // A lead of 0xF4 can still reach past 0x10FFFF, so the upper bound is checked on the finished
  // value.
  const bool isSurrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  return isSurrogate || codePoint > 0x10FFFF ? kReplacementCharacter : codePoint;
}

char32_t FoldedCase(char32_t character) {
  if (character < 0x80) {
    return character >= 'A' && character <= 'Z' ? character + ('a' - 'A') : character;
  }
  // Finds the first run that ends at or after the character, which requires the table to be sorted
  // and free of overlaps. The character may still lie in the gap before that run, or between its
  // steps, and then folds to itself.
  const auto run = std::ranges::lower_bound(kCaseRuns, character, {}, &CaseRun::last);
  if (run == kCaseRuns.end() || character < run->first ||
      (character - run->first) % run->step != 0) {
    return character;
  }
  return static_cast<char32_t>(static_cast<int>(character) + run->offset);
}

// Values are appended to the result and not scanned again, so braces inside them are harmless. A
// placeholder with no value for it, and any other brace, is copied as it stands.
std::string detail::Substitute(std::string_view pattern,
                               std::initializer_list<std::string> values) {
  std::string text;
  std::size_t next = 0;
  while (!pattern.empty()) {
    // Just one digit is recognised, so numbers reach from 0 to 9.
    const bool numbered = pattern.size() > 2 && pattern[0] == '{' && pattern[1] >= '0' &&
                          pattern[1] <= '9' && pattern[2] == '}';
    const std::size_t index = numbered ? static_cast<std::size_t>(pattern[1] - '0') : next;
    if ((numbered || pattern.starts_with("{}")) && index < values.size()) {
      text += values.begin()[index];
      // A numbered placeholder also moves the count for "{}": with values a, b and c, "{1} {}"
      // gives "b c".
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
