/*
 * Turns JSON text into Json values that know their source and line, and writes them back as text.
 * Json::Parse hands the text to the event-driven parser of nlohmann::json. JsonBuilder receives
 * the events and keeps the unfinished containers on a stack, moving a finished value into the
 * container below it, or into the root when the stack is empty. The iterators that the parser
 * reads through count newlines in a LineCount owned by the builder, which stamps the line on new
 * values. Typed access goes through As, which refuses a wrong kind by way of Fail.
 */
#include "host/data/json.h"

#include <array>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "host/core/log.h"
#include "host/core/text.h"

namespace host {
namespace {

constexpr std::size_t kMaxDepth = 64;

struct LineCount {
  int reached = 1;
  int ofLastToken = 1;  ///< Not moved by the blank that the parser reads to end a number.
};

/// Feeds the parser, which tells no positions, and counts the lines on the way.
struct CountingIterator {
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  const char& operator*() const { return *at; }
  bool operator==(const CountingIterator& other) const { return at == other.at; }

  CountingIterator& operator++() {
    if (*at == '\n') {
      ++lines->reached;
    } else {
      lines->ofLastToken = lines->reached;
    }
    ++at;
    return *this;
  }

  const char* at;
  // A pointer, because the parser takes and copies its iterators by value; a count kept in here
  // would never get back to the builder.
  LineCount* lines;
};

std::string Quoted(const std::string& text) {
  // The replace handler writes U+FFFD for invalid UTF-8, where the default one would throw.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

class JsonBuilder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit JsonBuilder(std::string source)
      : source_(std::make_shared<const std::string>(std::move(source))) {}

  Json Build(std::string_view text) {
    nlohmann::json::sax_parse(CountingIterator{text.data(), &lines_},
                              CountingIterator{text.data() + text.size(), &lines_}, this,
                              nlohmann::json::input_format_t::json, /*strict=*/true,
                              /*ignore_comments=*/true);
    return std::move(root_);
  }

  bool null() override { return Add(std::monostate{}); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(number_integer_t value) override { return Add(static_cast<double>(value)); }
  bool number_unsigned(number_unsigned_t value) override { return Add(static_cast<double>(value)); }
  bool number_float(number_float_t value, const string_t& /*text*/) override { return Add(value); }
  bool string(string_t& value) override { return Add(std::move(value)); }
  bool binary(binary_t& /*value*/) override { return false; }
  bool start_object(std::size_t /*size*/) override { return Open(Json::Pairs{}); }
  bool start_array(std::size_t /*size*/) override { return Open(Json::List{}); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  // The name goes in with a null value, and Place fills the last pair once that value is finished.
  // Looking for a repeat before adding makes the error name the line of the second key.
  bool key(string_t& name) override {
    if (open_.back().Find(name) != nullptr) Here().Fail(Format("\"{}\" is given twice", name));
    open_.back().Set(std::move(name), {});
    return true;
  }

  bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                   const nlohmann::json::exception& error) override {
    const std::string_view reason = error.what();
    const auto detail = reason.find(" - ");
    Here().Fail(Format("broken JSON: {}",
                       detail == std::string_view::npos ? reason : reason.substr(detail + 3)));
  }

 private:
  template <class T = std::monostate>
  Json Here(T value = {}) const {
    Json json;
    json.value_ = std::move(value);
    json.source_ = source_;
    json.line_ = lines_.ofLastToken;
    return json;
  }

  template <class T>
  bool Add(T value) {
    return Place(Here(std::move(value)));
  }

  template <class T>
  bool Open(T container) {
    // The check comes before the push, so 64 containers may be open at once and the 65th fails.
    if (open_.size() == kMaxDepth) Here().Fail("the values are nested too deeply");
    open_.push_back(Here(std::move(container)));
    return true;
  }

  bool Close() {
    // Moved out before the pop destroys the element, so that Place finds the surrounding container
    // on top. The value keeps the line of its opening bracket, as Here ran in Open.
    Json closed = std::move(open_.back());
    open_.pop_back();
    return Place(std::move(closed));
  }

  bool Place(Json value) {
    if (open_.empty()) {
      root_ = std::move(value);
    } else if (auto* list = std::get_if<Json::List>(&open_.back().value_)) {
      list->push_back(std::move(value));
    } else {
      std::get<Json::Pairs>(open_.back().value_).back().second = std::move(value);
    }
    return true;
  }

  std::shared_ptr<const std::string> source_;
  LineCount lines_;
  std::vector<Json> open_;
  Json root_;
};

Json Json::EmptyObject() {
  Json json;
  json.value_.emplace<Pairs>();
  return json;
}

Json Json::Parse(std::string_view text, std::string source) {
  return JsonBuilder(std::move(source)).Build(text);
}

std::string Json::Dump() const {
  if (IsNull()) return "null";
  if (IsText()) return Quoted(Text());
  if (const auto* number = std::get_if<double>(&value_)) {
    const int whole = TruncateToInt(*number);
    return whole == *number ? std::to_string(whole) : nlohmann::json(*number).dump();
  }
  if (const auto* flag = std::get_if<bool>(&value_)) return *flag ? "true" : "false";

  std::string inner;
  if (IsList()) {
    for (const Json& item : Items()) inner += item.Dump() + ",";
  } else {
    for (const auto& [key, value] : Members()) inner += Quoted(key) + ":" + value.Dump() + ",";
  }
  if (!inner.empty()) inner.pop_back();
  return Format(IsList() ? "[{0}]" : "{{0}}", inner);
}

template <class T>
const T& Json::As(std::string_view expected) const {
  // The order must follow the alternatives of value_, since index() picks the name.
  static constexpr std::array kKinds{"null",   "true or false", "a number",
                                     "a text", "a list",        "an object"};
  const T* value = std::get_if<T>(&value_);
  if (value == nullptr) Fail(Format("expected {}, found {}", expected, kKinds[value_.index()]));
  return *value;
}

bool Json::Bool() const { return As<bool>("true or false"); }
const std::string& Json::Text() const { return As<std::string>("a text"); }
const Json::List& Json::Items() const { return As<List>("a list"); }
const Json::Pairs& Json::Members() const { return As<Pairs>("an object"); }

int Json::Int() const {
  const double number = As<double>("a whole number");
  const int whole = TruncateToInt(number);
  // Truncation changes a number with a fraction, which is how it is caught: 2.5 becomes 2 and is
  // refused, while 2.0 passes.
  if (whole != number) Fail(Format("expected a whole number of 32 bits, found {}", number));
  return whole;
}

float Json::Float() const {
  const double number = As<double>("a number");
  if (std::abs(number) > std::numeric_limits<float>::max()) Fail("the number is too large");
  return static_cast<float>(number);
}

// Goes through Members, so a value that is not an object throws instead of giving null. The
// pointer leads into the object's vector and may dangle after a Set on it.
const Json* Json::Find(std::string_view key) const {
  for (const auto& [name, value] : Members()) {
    if (name == key) return &value;
  }
  return nullptr;
}

const Json& Json::At(std::string_view key) const {
  const Json* value = Find(key);
  if (value == nullptr) Fail(Format("\"{}\" is missing", key));
  return *value;
}

void Json::Set(std::string key, Json value) {
  std::get<Pairs>(value_).emplace_back(std::move(key), std::move(value));
}

void Json::Fail(std::string_view message) const {
  // A value made in code has neither source nor line and reads "JSON:0: ...".
  throw Failure(Format("{}:{}: {}", source_ ? *source_ : "JSON", line_, message));
}

}  // namespace host
