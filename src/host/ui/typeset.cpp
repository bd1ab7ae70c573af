/*
 * Places text in two passes. Typeset offers the front of the text to Style, which keeps track of
 * the open tags, and hands Typesetter one code point when no tag is taken. Typesetter builds each
 * line from x = 0 and shifts it when it ends. Finish shifts the letters once more, when the final
 * size of the block is known.
 */
#include "host/ui/typeset.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "host/core/text.h"
#include "host/ui/font.h"

namespace host {
namespace {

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
    // A refused tag leaves `text` whole, so its '<' is set as a plain letter.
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
    const auto color = ParseHexColor(digits);
    if (!color) return false;
    // The depth stops at 8, so the index below stays inside the array.
    depth_ = std::min(depth_ + 1, colors_.size());
    colors_[depth_ - 1] = *color;
    return true;
  }

  bool OpenMonospace(std::string_view width) {
    std::array<char, 16> number{};
    // The size check counts the "em" too, so the copy fits. "0,6em" leaves "0.6" in `number`.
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
  Typesetter(float alignment, TextBlock& block) : alignment_(alignment), block_(block) {}

  void Add(char32_t codePoint, const Style& style) {
    if (codePoint == '\n') return EndLine();
    if (codePoint < ' ') return;

    const float natural = font_.Advance(codePoint);
    const float cell = style.CellOr(natural);
    if (codePoint != ' ') {
      // With a cell of 0.6 and an advance of 0.4, the letter starts 0.1 into its cell and `x_`
      // moves on by 0.6.
      block_.letters.push_back({codePoint, {x_ + (cell - natural) / 2, 0}, style.TagColor()});
      lineWidth_ = x_ + cell;
    }
    x_ += cell;
  }

  void Finish() {
    EndLine();
    for (auto& letter : block_.letters) letter.pen += block_.size * Vec2(alignment_, 1);
  }

 private:
  void EndLine() {
    // `size.y` holds the height of the lines above at this point, so the origin is taken before
    // the size grows.
    const Vec2 origin(-lineWidth_ * alignment_, -block_.size.y - font_.Ascent());
    for (; placed_ < block_.letters.size(); ++placed_) block_.letters[placed_].pen += origin;
    block_.size = {std::max(block_.size.x, lineWidth_), block_.size.y + font_.LineHeight()};
    x_ = 0;
    lineWidth_ = 0;
  }

  const Font& font_ = Font::Main();
  float alignment_;
  TextBlock& block_;
  std::size_t placed_ = 0;  ///< The letters of the lines that have ended.
  float x_ = 0;
  float lineWidth_ = 0;  ///< Without the blanks at its end.
};

}  // namespace

void Typeset(std::string_view text, float alignment, TextBlock& block) {
  block.letters.clear();
  block.size = Vec2(0);
  // Finish would count an empty text as one line high.
  if (text.empty()) return;

  Style style;
  Typesetter typesetter(alignment, block);
  while (!text.empty()) {
    if (!style.TakeTag(text)) typesetter.Add(TakeCodePoint(text), style);
  }
  typesetter.Finish();
}

}  // namespace host
