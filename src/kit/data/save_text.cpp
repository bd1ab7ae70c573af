/*
 * Turns UTF-8 into quoted ASCII and back. Quote decodes one code point at a time and writes it
 * plain, as a short escape or as UTF-16 units; TakeQuoted undoes this. The reading helpers share
 * one view and shorten it from the front, so each starts where the last one stopped. Syntax errors
 * throw host::Failure, with the view left partly consumed.
 */
#include "kit/data/save_text.h"

#include <array>
#include <charconv>

#include "host/host.h"

namespace Tindermark::LumoraEngine::Data {
namespace {

constexpr char32_t HIGH_SURROGATES = 0xD800;
constexpr char32_t LOW_SURROGATES = 0xDC00;
constexpr char32_t FIRST_PAIRED = 0x10000;

// A character, and the letter that stands for it behind a backslash.
constexpr std::string_view ESCAPED = "\"\\\b\f\n\r\t";
// Both strings must keep the same order and length, because an index found in one is used in the
// other.
constexpr std::string_view ESCAPE_LETTERS = "\"\\bfnrt";

// Clearing the low 10 bits leaves the start of a block of 1024 units: 0xDE00 gives 0xDC00, a low
// surrogate.
bool IsAmong(char32_t unit, char32_t surrogates) { return (unit & ~0x3FFU) == surrogates; }
bool IsSurrogate(char32_t unit) {
  return IsAmong(unit, HIGH_SURROGATES) || IsAmong(unit, LOW_SURROGATES);
}

char TakeByte(std::string_view& rest) {
  if (rest.empty()) throw host::Failure("a text is cut short");
  const char byte = rest.front();
  rest.remove_prefix(1);
  return byte;
}

void AppendUtf8(std::string& text, char32_t character) {
  constexpr std::array<char32_t, 4> LEADS{0, 0xC0, 0xE0, 0xF0};
  int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < FIRST_PAIRED ? 2 : 3;
  // For 0xE9 one byte follows: the lead is 0xC0 | 3 = 0xC3, and the loop adds 0x80 | 0x29 = 0xA9.
  text += static_cast<char>(LEADS[following] | character >> 6 * following);
  while (following-- > 0) text += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
}

void AppendUnit(std::string& text, char32_t unit) {
  text += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) text += "0123456789ABCDEF"[unit >> shift & 0xF];
}

char32_t TakeUnit(std::string_view& rest) {
  const std::string_view digits = rest.substr(0, 4);
  unsigned unit = 0;
  // For an unsigned number from_chars takes neither a sign nor a 0x prefix, so stopping after four
  // characters proves four digits. A shorter rest fails the same check.
  const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16).ptr;
  if (end - digits.data() != 4) throw host::Failure("\\u needs four hexadecimal digits");
  rest.remove_prefix(4);
  return unit;
}

/// What follows a backslash.
char32_t TakeEscape(std::string_view& rest) {
  const char letter = TakeByte(rest);
  if (const auto at = ESCAPE_LETTERS.find(letter); at != std::string_view::npos) {
    return static_cast<unsigned char>(ESCAPED[at]);
  }
  if (letter != 'u') throw host::Failure("a text has an unknown escape");

  const char32_t unit = TakeUnit(rest);
  if (IsAmong(unit, HIGH_SURROGATES) && rest.starts_with("\\u")) {
    // Looks ahead on a copy, so that an escape that is no low surrogate stays in `rest` and is
    // read on its own.
    std::string_view after = rest.substr(2);
    if (const char32_t low = TakeUnit(after); IsAmong(low, LOW_SURROGATES)) {
      rest = after;
      // D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
      return FIRST_PAIRED + ((unit - HIGH_SURROGATES) << 10) + (low - LOW_SURROGATES);
    }
  }
  // Half a pair is no character and has no valid UTF-8 form.
  return IsSurrogate(unit) ? host::kReplacementCharacter : unit;
}

}  // namespace

std::string save_text::Quote(std::string_view utf8) {
  std::string text = "\"";
  while (!utf8.empty()) {
    // Looked up before TakeCodePoint shortens the view. ESCAPED is all ASCII, so no byte of a
    // longer sequence matches.
    const auto escape = ESCAPED.find(utf8.front());
    const char32_t character = host::TakeCodePoint(utf8);
    if (escape != std::string_view::npos) {
      text += {'\\', ESCAPE_LETTERS[escape]};
    } else if (character >= ' ' && character <= '~') {
      text += static_cast<char>(character);
    } else if (character < FIRST_PAIRED) {
      AppendUnit(text, character);
    } else {
      AppendUnit(text, HIGH_SURROGATES + ((character - FIRST_PAIRED) >> 10));
      AppendUnit(text, LOW_SURROGATES + (character & 0x3FF));
    }
  }
  return text + '"';
}

std::string save_text::TakeQuoted(std::string_view& rest) {
  if (TakeByte(rest) != '"') throw host::Failure("expected a text");
  std::string text;
  for (char byte = TakeByte(rest); byte != '"'; byte = TakeByte(rest)) {
    const auto code = static_cast<unsigned char>(byte);
    if (code < ' ' || code >= 0x80) {
      throw host::Failure("a text has a character that must be escaped");
    }
    // TakeEscape consumes the escaped character too, so an escaped quote does not end the loop.
    AppendUtf8(text, byte == '\\' ? TakeEscape(rest) : code);
  }
  return text;
}

}  // namespace Tindermark::LumoraEngine::Data
