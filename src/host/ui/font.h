#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "host/math/math.h"

namespace host {

/// A glyph as a signed distance field, which serves for every size and for outlines.
///
/// A value v lies (v - 128) / 128 * `Font::kFieldReach` ems inside the glyph's edge.
struct GlyphField {
  int width = 0;  ///< 0 for a blank.
  int height = 0;
  std::vector<std::uint8_t> values;  ///< The top row first, without padding.

  // The field's bottom left and top right corners, in ems from the pen.
  Vec2 min{0};
  Vec2 max{0};
};

/// A typeface. Lengths are in ems, with y up from the baseline.
class Font {
 public:
  static constexpr int kFieldPixelsPerEm = 64;
  static constexpr float kFieldReach = 0.1875F;

  /// The typeface of all labels. Throws when its file cannot be read.
  static const Font& Main();

  /// Throws a `Failure` that names the file when it cannot be read.
  explicit Font(const std::filesystem::path& file);
  ~Font();

  float Ascent() const;
  float LineHeight() const;
  float Advance(char32_t codePoint) const;

  /// Keep the result: this allocates. A code point that the font lacks gives its stand-in glyph.
  GlyphField Rasterise(char32_t codePoint) const;

 private:
  struct Face;

  std::unique_ptr<Face> face_;
};

}  // namespace host
