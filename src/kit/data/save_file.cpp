/*
 * Turns a SaveData into the text of a save file and back, by way of a tree of Entry values. For
 * writing, ValueWriter chooses a node for each value and save_tree::Print makes the text. For
 * reading, the frame of the record is checked strictly and throws when broken, while a broken
 * value becomes UnknownValue. The entry names and node types in the two halves must match.
 */
#include "kit/data/save_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

#include "host/host.h"
#include "kit/data/save_tree.h"
#include "kit/data/symbolic_float.h"

namespace Tindermark::LumoraEngine::Data {
namespace {

using save_tree::Entry;
using save_tree::Type;
using Form = Entry::Form;

Entry Word(bool value) { return {.text = value ? "true" : "false"}; }
Entry Word(int value) { return {.text = std::to_string(value)}; }

Entry Word(float value) {
  if (std::isnan(value)) return {.text = "NaN"};
  if (std::isinf(value)) return {.text = value > 0 ? "Infinity" : "-Infinity"};
  std::array<char, 32> buffer{};
  // Without a precision, to_chars writes the shortest text that reads back as the same float, and
  // 32 characters hold any of them. 0.1F gives "0.1", and 1e20F gives "1e+20", which ends up as
  // "1E+20".
  std::string text(buffer.data(),
                   std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr);
  std::ranges::replace(text, 'e', 'E');
  return {.text = text};
}

Entry Named(std::string name, Entry entry) {
  entry.name = std::move(name);
  return entry;
}

Entry NodeOf(Type type, std::vector<Entry> children = {}) {
  return {.form = Form::Node, .type = type, .children = std::move(children)};
}

Entry WithElements(Entry node, std::vector<Entry> elements) {
  // The count is taken before `elements` is moved from. Three elements give a `$rlength` of 3,
  // which ElementsOf compares with the real number.
  node.children.push_back(Named("$rlength", Word(static_cast<int>(elements.size()))));
  node.children.push_back(
      {.name = "$rcontent", .form = Form::Array, .children = std::move(elements)});
  return node;
}

// A new alternative in SavedValue needs an overload here and a case in ReadValue.
struct ValueWriter {
  Entry operator()(std::monostate /*null*/) const { return {.text = "null"}; }
  Entry operator()(UnknownValue /*value*/) const { return {.text = "null"}; }
  Entry operator()(bool value) const { return NodeOf(Type::Bool, {Word(value)}); }
  Entry operator()(int value) const { return NodeOf(Type::Int, {Word(value)}); }
  Entry operator()(float value) const { return NodeOf(Type::Float, {Word(value)}); }

  Entry operator()(Symbols::SymbolicFloat value) const {
    return NodeOf(Type::BigNumber,
                  {Named("_number", Word(value.Number())), Named("_symbol", Word(value.Symbol())),
                   Named("_digits", Word(value.Digits()))});
  }

  template <class T>
  Entry operator()(const std::vector<T>& list) const {
    std::vector<Entry> elements;
    elements.reserve(list.size());
    // Spelling out T turns the proxies of a vector<bool> into plain bools.
    for (const T element : list) elements.push_back(Word(element));
    return WithElements(NodeOf(std::is_same_v<T, bool> ? Type::BoolList : Type::IntList),
                        std::move(elements));
  }
};

template <class T>
T Read(const Entry& word) {
  // A Form::Text entry is refused even if its text is "1".
  if (word.form != Form::Word) throw host::Failure("expected a number or a flag");
  if constexpr (std::is_same_v<T, bool>) {
    if (word.text != "true" && word.text != "false") throw host::Failure("expected true or false");
    return word.text == "true";
  } else {
    return save_tree::ToNumber<T>(word.text);
  }
}

const std::vector<Entry>& ElementsOf(const Entry& node) {
  const Entry& content = node.At("$rcontent");
  if (content.form != Form::Array ||
      Read<int>(node.At("$rlength")) != std::ssize(content.children)) {
    throw host::Failure("an array does not have the length that it states");
  }
  return content.children;
}

template <class T>
std::vector<T> ReadList(const Entry& node) {
  std::vector<T> list;
  // One bad element throws, and ReadValue then gives up the whole list.
  for (const Entry& element : ElementsOf(node)) list.push_back(Read<T>(element));
  return list;
}

SavedValue ReadValue(const Entry& node) {
  if (node.form == Form::Word && node.text == "null") return {};
  try {
    switch (node.type) {
      // The empty name finds the nameless word that ValueWriter put into the node.
      case Type::Bool: return Read<bool>(node.At(""));
      case Type::Int: return Read<int>(node.At(""));
      case Type::Float: return Read<float>(node.At(""));
      case Type::BigNumber:
        // The constructor takes the symbol first, while the file lists the number first. The
        // lookup goes by name, so the two orders need not agree.
        return Symbols::SymbolicFloat(Read<int>(node.At("_symbol")),
                                      Read<float>(node.At("_number")),
                                      Read<int>(node.At("_digits")));
      case Type::BoolList: return ReadList<bool>(node);
      case Type::IntList: return ReadList<int>(node);
      default: return UnknownValue{};
    }
  } catch (const host::Failure&) {
    // One bad value must not cost the player all the others.
    return UnknownValue{};
  }
}

}  // namespace

std::string WriteSaveFile(const SaveData& data) {
  std::vector<Entry> pairs;
  pairs.reserve(data.Saves.size());
  for (const auto& [saveId, value] : data.Saves) {
    pairs.push_back(
        {.form = Form::Node,
         .children = {{"$k", Form::Text, saveId}, Named("$v", std::visit(ValueWriter{}, value))}});
  }
  // WithElements appends, so the comparer comes before `$rlength` and `$rcontent`.
  Entry saves = WithElements(NodeOf(Type::Dictionary, {Named("comparer", NodeOf(Type::Comparer))}),
                             std::move(pairs));
  return save_tree::Print(NodeOf(
      Type::Record, {Named("Version", Word(data.Version)), Named("Saves", std::move(saves))}));
}

SaveData ReadSaveFile(std::string_view bytes) {
  const Entry root = save_tree::Parse(bytes);
  if (root.type != Type::Record || root.At("Saves").type != Type::Dictionary) {
    throw host::Failure("it holds no save record");
  }
  // Nothing here catches a Failure as ReadValue does, so a bad version rejects the whole file.
  SaveData data{.Version = Read<int>(root.At("Version"))};
  for (const Entry& pair : ElementsOf(root.At("Saves"))) {
    const Entry& key = pair.At("$k");
    if (key.form != Form::Text) throw host::Failure("a save id is not a text");
    data.Saves.emplace_back(key.text, ReadValue(pair.At("$v")));
  }
  return data;
}

}  // namespace Tindermark::LumoraEngine::Data
