#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace host {

/// A JSON value that remembers its file and line, so that whoever reads it can refuse it by place.
/// Asking for the wrong kind throws such a `Failure`.
class Json {
 public:
  using List = std::vector<Json>;
  using Pairs = std::vector<std::pair<std::string, Json>>;

  Json() = default;
  explicit Json(int number) : value_(static_cast<double>(number)) {}
  explicit Json(std::string text) : value_(std::move(text)) {}
  explicit Json(List items) : value_(std::move(items)) {}
  static Json EmptyObject();

  /// Comments are allowed. Repeated keys and very deep nesting are not.
  static Json Parse(std::string_view text, std::string source);

  /// Compact text, with an object's members in their order.
  std::string Dump() const;

  bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
  bool IsNumber() const { return std::holds_alternative<double>(value_); }
  bool IsText() const { return std::holds_alternative<std::string>(value_); }
  bool IsList() const { return std::holds_alternative<List>(value_); }
  bool IsObject() const { return std::holds_alternative<Pairs>(value_); }

  bool Bool() const;
  int Int() const;
  float Float() const;
  const std::string& Text() const;
  const List& Items() const;
  const Pairs& Members() const;

  /// An object's member; null when it has none of that name.
  const Json* Find(std::string_view key) const;
  const Json& At(std::string_view key) const;

  /// Appends a member to an object.
  void Set(std::string key, Json value);

  /// Throws a `Failure` reading "<file>:<line>: <message>".
  [[noreturn]] void Fail(std::string_view message) const;

 private:
  friend class JsonBuilder;

  template <class T>
  const T& As(std::string_view expected) const;

  std::variant<std::monostate, bool, double, std::string, List, Pairs> value_;
  std::shared_ptr<const std::string> source_;
  int line_ = 0;
};

}  // namespace host
