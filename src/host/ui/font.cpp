#include "host/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_MODULE_H

#include "host/core/log.h"
#include "host/core/per_run.h"
#include "host/core/text.h"

namespace host {
namespace {

struct MainFont {
  Font font{HOST_FONT_FILE};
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
  const auto spread = static_cast<FT_Int>(kFieldReach * kFieldPixelsPerEm);
  if (FT_Init_FreeType(&face_->library) != 0 ||
      FT_Property_Set(face_->library, "bsdf", "spread", &spread) != 0) {
    throw Failure("FreeType cannot start, or is older than version 2.11");
  }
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
  // By way of a bitmap: a field taken straight from the outline has seams where strokes overlap.
  FT_GlyphSlot glyph = face_->face->glyph;
  const FT_Bitmap& bitmap = glyph->bitmap;
  if (FT_Load_Char(face_->face, codePoint, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0 ||
      (bitmap.width > 0 && bitmap.rows > 0 && FT_Render_Glyph(glyph, FT_RENDER_MODE_SDF) != 0)) {
    throw Failure(Format("the font cannot draw code point {}", static_cast<long long>(codePoint)));
  }

  GlyphField field{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
  for (std::ptrdiff_t row = 0; row < field.height; ++row) {
    const std::uint8_t* first = bitmap.buffer + row * bitmap.pitch;
    field.values.insert(field.values.end(), first, first + field.width);
  }
  const Vec2 pixelsPerEm(kFieldPixelsPerEm);
  field.min = Vec2(glyph->bitmap_left, glyph->bitmap_top - field.height) / pixelsPerEm;
  field.max = Vec2(glyph->bitmap_left + field.width, glyph->bitmap_top) / pixelsPerEm;
  return field;
}

}  // namespace host
