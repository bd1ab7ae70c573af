/*
 * Converts between the text of a save and a tree of entries. Parser descends recursively over a
 * view that it shortens from the front; Printer walks a tree and appends indented text. Both
 * number the types in order of first appearance, so that one pass is enough in either direction.
 * The type table, the ids and the entry count belong to one document, which is why Parse and Print
 * each start with a fresh object.
 */
#include "kit/data/save_tree.h"

#include <algorithm>
#include <array>
#include <utility>

#include "kit/data/save_text.h"

namespace Tindermark::LumoraEngine::Data::save_tree {
namespace {

using Form = Entry::Form;

constexpr std::size_t MAX_BYTES = std::size_t{16} << 20;
constexpr int MAX_ENTRIES = 500'000;
constexpr int MAX_DEPTH = 16;
constexpr std::size_t INDENT = 4;
constexpr std::string_view BLANKS = " \t\r\n";

struct TypeName {
  Type type;
  std::string_view name;
  std::string_view module;
};

// The names are part of the file format: a renamed one makes existing saves read as Unknown. A new
// Type needs a row here, because TypeEntry uses the result of its lookup without a check.
constexpr std::array<TypeName, 9> TYPE_NAMES{{
    {Type::Record, "Tindermark.LumoraEngine.Data.SaveData", "Lumora"},
    {Type::BigNumber, "Tindermark.LumoraEngine.Data.Symbols.SymbolicFloat", "Lumora"},
    {Type::Dictionary, "Values.Dictionary", "Host"},
    {Type::Comparer, "Values.TextComparer", "Host"},
    {Type::Bool, "Values.Bool", "Host"},
    {Type::Int, "Values.Int", "Host"},
    {Type::Float, "Values.Float", "Host"},
    {Type::BoolList, "Values.BoolList", "Host"},
    {Type::IntList, "Values.IntList", "Host"},
}};

// Parser asks at each entry, the first time with the whole input still ahead, and so stops early;
// Printer asks once its text is complete. Both count the root and the $id and $type entries, so a
// document has the same count either way.
void RequireWithinLimits(std::size_t bytes, int entries) {
  if (bytes > MAX_BYTES || entries > MAX_ENTRIES) throw host::Failure("the save is too large");
}

class Parser {
 public:
  explicit Parser(std::string_view bytes) : _rest(bytes) {}

  Entry ReadDocument() {
    Entry root = ReadEntry(0);
    SkipBlanks();
    if (!_rest.empty()) throw host::Failure("there is more after the last brace");
    return root;
  }

 private:
  void SkipBlanks() {
    // With only blanks left the search gives npos, which min turns into the whole rest;
    // remove_prefix must not go past the end.
    _rest.remove_prefix(std::min(_rest.find_first_not_of(BLANKS), _rest.size()));
  }

  bool Comes(char sign) {
    SkipBlanks();
    return _rest.starts_with(sign);
  }

  bool Takes(char sign) {
    if (!Comes(sign)) return false;
    _rest.remove_prefix(1);
    return true;
  }

  Entry ReadEntry(int depth) {
    RequireWithinLimits(_rest.size(), ++_entries);
    Entry entry = ReadValue(depth);
    // A text is a name only when a colon follows: "a": 1 gives a word named a, while "a" alone
    // stays an unnamed text.
    if (entry.form != Form::Text || !Takes(':')) return entry;
    Entry named = ReadValue(depth);
    named.name = std::move(entry.text);
    return named;
  }

  Entry ReadValue(int depth) {
    if (Comes('"')) return {.form = Form::Text, .text = save_text::TakeQuoted(_rest)};
    if (Takes('{')) return ReadContent(Form::Node, '}', depth + 1);
    if (Takes('[')) return ReadContent(Form::Array, ']', depth + 1);
    const std::string_view word = _rest.substr(0, _rest.find_first_of(" \t\r\n,:\"{}[]"));
    // The checks above have skipped the blanks, so an empty word means that a sign such as a
    // comma, or the end, stands where a value should. What the word says is not checked here.
    if (word.empty()) throw host::Failure("a value is missing");
    _rest.remove_prefix(word.size());
    return {.text = std::string(word)};
  }

  Entry ReadContent(Form form, char closing, int depth) {
    // Bounds the recursion, so that a deeply nested input cannot exhaust the stack. The root's
    // content has depth 1, so 16 levels pass and the 17th throws.
    if (depth > MAX_DEPTH) throw host::Failure("the nodes are nested too deeply");
    Entry parent{.form = form};
    // The loop demands an entry at the start and after each comma, so an empty node needs this
    // exit, and a trailing comma throws.
    if (Takes(closing)) return parent;
    do {
      Entry child = ReadEntry(depth);
      // The type has to be resolved as it is met, since it may define the next number. Ids are
      // dropped; Printer counts new ones.
      if (child.name == "$type") {
        parent.type = ReadType(child);
      } else if (child.name != "$id") {
        parent.children.push_back(std::move(child));
      }
    } while (Takes(','));
    if (!Takes(closing)) throw host::Failure("a node or an array is not closed");
    return parent;
  }

  Type ReadType(const Entry& entry) {
    const std::string_view text = entry.text;
    const auto bar = text.find('|');
    const auto number = ToNumber<std::size_t>(text.substr(0, bar));
    // With one type known, "1|Values.Int, Host" defines number 1, and a later plain 1 finds it
    // again. A name that is not in the table still takes its number, as Unknown, so that the
    // numbers after it stay right.
    if (bar != std::string_view::npos && number == _types.size()) {
      const std::string_view name = text.substr(bar + 1, text.find(',') - bar - 1);
      const auto* known = std::ranges::find(TYPE_NAMES, name, &TypeName::name);
      return _types.emplace_back(known != TYPE_NAMES.end() ? known->type : Type::Unknown);
    }
    if (bar != std::string_view::npos || number >= _types.size()) {
      throw host::Failure("a type's number is out of order");
    }
    return _types[number];
  }

  std::string_view _rest;
  std::vector<Type> _types;  ///< By number.
  int _entries = 0;
};

class Printer {
 public:
  std::string PrintDocument(const Entry& root) {
    PrintEntry(root, 0);
    RequireWithinLimits(_text.size(), _entries);
    // The text is moved out, so a Printer serves one document.
    return std::move(_text);
  }

 private:
  void PrintEntry(const Entry& entry, std::size_t depth) {
    ++_entries;
    if (!entry.name.empty()) _text += save_text::Quote(entry.name) + ": ";
    if (entry.form == Form::Word) {
      _text += entry.text;
    } else if (entry.form == Form::Text) {
      _text += save_text::Quote(entry.text);
    } else {
      PrintContent(entry, depth);
    }
  }

  void PrintContent(const Entry& parent, std::size_t depth) {
    bool isFirst = true;
    // The comma goes before each child but the first, so $id, $type and the real children form one
    // sequence with no comma at its end.
    const auto printChild = [&](const Entry& child) {
      if (!std::exchange(isFirst, false)) _text += ',';
      StartLine(depth + 1);
      PrintEntry(child, depth + 1);
    };
    _text += parent.form == Form::Node ? '{' : '[';
    // A type that was read as Unknown has no name to print, so its node comes out without id and
    // type. The type goes before the children because Parser accepts a new number only in reading
    // order.
    if (parent.type != Type::Unknown) {
      printChild({.name = "$id", .text = std::to_string(_nextId++)});
      printChild(TypeEntry(parent.type));
    }
    for (const Entry& child : parent.children) printChild(child);
    StartLine(depth);
    _text += parent.form == Form::Node ? '}' : ']';
  }

  void StartLine(std::size_t depth) { _text.append("\n").append(depth * INDENT, ' '); }

  /// Only a type's first appearance spells its name.
  Entry TypeEntry(Type type) {
    // If Dictionary is the first type met, it gives "0|Values.Dictionary, Host", and its next use
    // a bare 0.
    const auto seen = std::ranges::find(_types, type);
    const std::string number = std::to_string(seen - _types.begin());
    if (seen != _types.end()) return {.name = "$type", .text = number};
    _types.push_back(type);
    const TypeName& known = *std::ranges::find(TYPE_NAMES, type, &TypeName::type);
    return {"$type", Form::Text, host::Format("{}|{}, {}", number, known.name, known.module)};
  }

  std::string _text;
  std::vector<Type> _types;  ///< By number.
  int _nextId = 0;
  int _entries = 0;
};

}  // namespace

const Entry& Entry::At(std::string_view childName) const {
  const auto child = std::ranges::find(children, childName, &Entry::name);
  if (child == children.end()) {
    throw host::Failure(host::Format("the entry \"{}\" is missing", childName));
  }
  return *child;
}

Entry Parse(std::string_view bytes) { return Parser(bytes).ReadDocument(); }
std::string Print(const Entry& root) { return Printer().PrintDocument(root); }

}  // namespace Tindermark::LumoraEngine::Data::save_tree
