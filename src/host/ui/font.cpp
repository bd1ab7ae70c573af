/*
 * Loads a typeface through FreeType, gives its metrics in ems and turns glyphs into distance
 * fields. Rasterise has FreeType render the glyph at 64 pixels per em, EdgeDistances finds how far
 * each pixel lies from the outline, and the distances are then packed into bytes. Metrics are read
 * in font units and divided by the units per em, so they do not depend on that pixel size.
 */
#include "host/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cmath>

#include "host/core/log.h"
#include "host/core/per_run.h"
#include "host/core/text.h"

namespace host {
namespace {

struct MainFont {
  Font font{HOST_FONT_FILE};
};

// 0.1875 em at 64 pixels per em makes 12 pixels.
constexpr int kReach = static_cast<int>(Font::kFieldReach * Font::kFieldPixelsPerEm);

/// Distances to the edge of a rendered glyph, in pixels, with a margin of `kReach` around it.
/// FreeType's own fields take some milliseconds a glyph, which would show as a stutter.
class EdgeDistances {
 public:
  // Each square starts at the cap of 12 * 12 = 144, which stays where no edge is near. Every pair
  // of neighbours is then checked for an edge between them.
  explicit EdgeDistances(const FT_Bitmap& bitmap)
      : width(static_cast<int>(bitmap.width) + 2 * kReach),
        height(static_cast<int>(bitmap.rows) + 2 * kReach),
        bitmap_(bitmap),
        squares_(Index(0, height), kReach * kReach) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        NoteEdgeBetween(x, y, 1, 0);
        NoteEdgeBetween(x, y, 0, 1);
      }
    }
  }

  /// Positive inside.
  float At(int x, int y) const {
    const float cover = Cover(x, y);
    // On the edge itself the coverage is the finer measure.
    return std::abs(cover) < 0.5F ? cover : std::copysign(std::sqrt(squares_[Index(x, y)]), cover);
  }

  const int width;
  const int height;

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }

  /// From -0.5 for an empty pixel to 0.5 for a full one.
  float Cover(int x, int y) const {
    // The margin counts as empty, as does the neighbour one step beyond the last column or row, so
    // the bitmap is not read outside its bounds.
    if (x < kReach || y < kReach || x >= width - kReach || y >= height - kReach) return -0.5F;
    return static_cast<float>(bitmap_.buffer[(y - kReach) * bitmap_.pitch + x - kReach]) / 255 -
           0.5F;
  }

  void NoteEdgeBetween(int x, int y, int stepX, int stepY) {
    const float here = Cover(x, y);
    const float next = Cover(x + stepX, y + stepY);
    // A byte never gives a cover of exactly 0, so past this line the two differ in sign and the
    // division below has no zero divisor.
    if (here * next > 0) return;
    // Covers of 0.5 and -0.3 put the edge 0.625 of the way to the next pixel.
    const Vec2 edge = Vec2(x, y) + Vec2(stepX, stepY) * here / (here - next);
    // Only the lower bound needs clamping. An edge can start one pixel before the bitmap, but no
    // later than its last row or column, which leaves kReach pixels after it.
    for (int row = std::max(y - kReach, 0); row <= y + kReach; ++row) {
      for (int column = std::max(x - kReach, 0); column <= x + kReach; ++column) {
        float& square = squares_[Index(column, row)];
        square = std::min(square, LengthSquared(Vec2(column, row) - edge));
      }
    }
  }

  // Refers to the face's glyph slot, which the next FT_Load_Char overwrites.
  const FT_Bitmap& bitmap_;
  std::vector<float> squares_;
};

}  // namespace

struct Font::Face {
  Face() = default;
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  ~Face() { FT_Done_FreeType(library); }

  float ToEms(FT_Long units) const {
    return static_cast<float>(units) / static_cast<float>(face->units_per_EM);
  }

  FT_Library library = nullptr;
  FT_Face face = nullptr;  ///< Goes with the library.
};

const Font& Font::Main() { return PerRun<MainFont>().font; }

Font::Font(const std::filesystem::path& file) : face_(std::make_unique<Face>()) {
  // When either check throws, face_ is already built, so its destructor still releases the
  // library.
  if (FT_Init_FreeType(&face_->library) != 0) throw Failure("FreeType cannot start");
  if (FT_New_Face(face_->library, file.c_str(), 0, &face_->face) != 0 ||
      !FT_IS_SCALABLE(face_->face) || FT_Set_Pixel_Sizes(face_->face, 0, kFieldPixelsPerEm) != 0) {
    throw Failure(Format("the font {} is missing or cannot be read", file.string()));
  }
}

Font::~Font() = default;

float Font::Ascent() const { return face_->ToEms(face_->face->ascender); }
float Font::LineHeight() const { return face_->ToEms(face_->face->height); }

float Font::Advance(char32_t codePoint) const {
  FT_Fixed units = 0;
  FT_Get_Advance(face_->face, FT_Get_Char_Index(face_->face, codePoint), FT_LOAD_NO_SCALE, &units);
  return face_->ToEms(units);
}

GlyphField Font::Rasterise(char32_t codePoint) const {
  if (FT_Load_Char(face_->face, codePoint,
                   FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
    throw Failure(Format("the font cannot draw code point {}", static_cast<long long>(codePoint)));
  }
  const FT_GlyphSlotRec& glyph = *face_->face->glyph;
  if (glyph.bitmap.width == 0 || glyph.bitmap.rows == 0) return {};

  const EdgeDistances distances(glyph.bitmap);
  GlyphField field{distances.width, distances.height};
  for (int y = 0; y < field.height; ++y) {
    for (int x = 0; x < field.width; ++x) {
      // 6 pixels inside gives 192 and the edge 128; 12 inside would give 256, hence the clamp.
      const int value = RoundToInt(128 + 128 * distances.At(x, y) / kReach);
      field.values.push_back(static_cast<std::uint8_t>(std::clamp(value, 0, 255)));
    }
  }
  // The margin moves the corner outwards: a bitmap_left of 4 becomes -8 pixels, or -0.125 em.
  const Vec2 topLeft(glyph.bitmap_left - kReach, glyph.bitmap_top + kReach);
  field.min = (topLeft - Vec2(0, field.height)) / Vec2(kFieldPixelsPerEm);
  field.max = (topLeft + Vec2(field.width, 0)) / Vec2(kFieldPixelsPerEm);
  return field;
}

}  // namespace host
