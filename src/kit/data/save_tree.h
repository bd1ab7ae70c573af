#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/host.h"

/// The save file's syntax: JSON, except that an entry of a node may go without a name.
namespace Tindermark::LumoraEngine::Data::save_tree {

/// The types that a node may name. Any other name reads as `Unknown`.
enum class Type : std::uint8_t {
  Unknown,
  Record,
  Dictionary,
  Comparer,
  Bool,
  Int,
  Float,
  BigNumber,
  BoolList,
  IntList
};

struct Entry {
  enum class Form : std::uint8_t { Word, Text, Node, Array };

  /// The first child of that name. Throws when there is none.
  const Entry& At(std::string_view childName) const;

  std::string name;  ///< Empty for an unnamed entry.
  Form form = Form::Word;
  std::string text;  ///< Of a word (a number, true, false, null) or a text.

  /// A node that has one also has an id; neither is among its children.
  Type type = Type::Unknown;

  std::vector<Entry> children;
};

/// Both throw on a tree that is too large, so that nothing is written that could not be read.
Entry Parse(std::string_view bytes);
std::string Print(const Entry& root);

/// The number that is the whole of `text`. Throws when it is none, or out of range.
template <class Number>
Number ToNumber(std::string_view text) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc{} || stop != end) throw host::Failure("expected a number");
  return number;
}

}  // namespace Tindermark::LumoraEngine::Data::save_tree
