#include "host/ui/typeset.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>

#include "host/ui/font.h"

namespace host {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Takes one character off the front of `text`, which is not empty.
char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t codePoint = lead & (0x7FU >> length);
  for (int i = 1; i < length; ++i) {
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    codePoint = codePoint << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return codePoint;
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

/// What the tags so far ask for.
class Style {
 public:
  /// Takes a tag off the front of `text`, if it starts with one that is understood.
  bool TakeTag(std::string_view& text) {
    const std::size_t end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos || !Apply(text.substr(1, end - 1))) return false;
    text.remove_prefix(end + 1);
    return true;
  }

  std::optional<Color> TagColor() const {
    return depth_ > 0 ? std::optional(colors_[depth_ - 1]) : std::nullopt;
  }
  float CellOr(float advance) const { return cell_ > 0 ? cell_ : advance; }

 private:
  bool Apply(std::string_view tag) {
    if (TakePrefix(tag, "color=#")) return OpenColor(tag);
    if (TakePrefix(tag, "mspace=")) return OpenMonospace(tag);
    if (tag == "/color") {
      if (depth_ > 0) --depth_;
    } else if (tag == "/mspace") {
      cell_ = 0;
    } else {
      return false;
    }
    return true;
  }

  bool OpenColor(std::string_view digits) {
    if (digits.size() != 6 && digits.size() != 8) return false;
    Vec4 channels(1);
    for (int channel = 0; !digits.empty(); ++channel, digits.remove_prefix(2)) {
      std::uint8_t value = 0;
      const char* end = digits.data() + 2;
      if (std::from_chars(digits.data(), end, value, 16).ptr != end) return false;
      channels[channel] = static_cast<float>(value) / 255;
    }
    depth_ = std::min(depth_ + 1, colors_.size());
    colors_[depth_ - 1] = {channels.r, channels.g, channels.b, channels.a};
    return true;
  }

  bool OpenMonospace(std::string_view width) {
    std::array<char, 16> number{};
    if (!width.ends_with("em") || width.size() > number.size()) return false;
    // The number may have been written in the player's culture.
    const char* end = std::replace_copy(width.begin(), width.end() - 2, number.data(), ',', '.');
    float cell = 0;
    const auto read = std::from_chars(number.data(), end, cell, std::chars_format::fixed);
    if (read.ec != std::errc() || read.ptr != end || !std::isfinite(cell)) return false;
    cell_ = cell;
    return true;
  }

  std::array<Color, 8> colors_;
  std::size_t depth_ = 0;
  float cell_ = 0;
};

/// Fills lines downward from y = 0, each aligned about x = 0.
class Typesetter {
 public:
  Typesetter(float maxWidth, float alignment, TextBlock& block)
      : maxWidth_(maxWidth), alignment_(alignment), block_(block) {}

  void Add(char32_t codePoint, const Style& style) {
    if (codePoint == '\n') {
      StartWord(0);
      return EndLine();
    }
    if (codePoint < ' ') return;
    const float natural = font_.Advance(codePoint);
    const float cell = style.CellOr(natural);
    if (codePoint == ' ') return StartWord(cell);

    if (x_ + cell > maxWidth_ && word_ > line_) EndLine();
    const Vec2 pen(x_ + (cell - natural) / 2, 0);
    block_.letters.push_back({codePoint, pen, style.TagColor()});
    x_ += cell;
  }

  void Finish() {
    StartWord(0);
    EndLine();
    for (auto& letter : block_.letters) letter.pen += block_.size * Vec2(alignment_, 1);
  }

 private:
  void StartWord(float gap) {
    if (word_ < block_.letters.size()) lineWidth_ = x_;
    word_ = block_.letters.size();
    x_ += gap;
    wordX_ = x_;
  }

  /// The word under way goes on to the next line.
  void EndLine() {
    const Vec2 origin(-lineWidth_ * alignment_, -block_.size.y - font_.Ascent());
    for (std::size_t i = line_; i < block_.letters.size(); ++i) {
      block_.letters[i].pen += i < word_ ? origin : Vec2(-wordX_, 0);
    }
    block_.size = {std::max(block_.size.x, lineWidth_), block_.size.y + font_.LineHeight()};
    line_ = word_;
    x_ -= wordX_;
    wordX_ = 0;
    lineWidth_ = 0;
  }

  const Font& font_ = Font::Main();
  float maxWidth_;
  float alignment_;
  TextBlock& block_;
  std::size_t line_ = 0;  ///< The first letter of the line under way.
  std::size_t word_ = 0;  ///< The first letter of the word under way.
  float x_ = 0;
  float wordX_ = 0;
  float lineWidth_ = 0;  ///< Up to the end of the last whole word.
};

}  // namespace

void Typeset(std::string_view text, float maxWidth, float alignment, TextBlock& block) {
  block.letters.clear();
  block.size = Vec2(0);
  if (text.empty()) return;

  Style style;
  Typesetter typesetter(maxWidth, alignment, block);
  while (!text.empty()) {
    if (!style.TakeTag(text)) typesetter.Add(TakeCodePoint(text), style);
  }
  typesetter.Finish();
}

}  // namespace host
