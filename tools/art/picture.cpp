/*
 * Draws sprites on a Cairo image surface and encodes them as PNG. The Cairo context holds the
 * state that the methods share: outline calls extend its current path, and the paint calls apply
 * colour to whatever has been laid down by then. Methods return the picture itself, so calls chain
 * and their order decides what covers what. Portraits are rendered by Photograph and painted on
 * top without touching the path.
 */
#include "picture.h"

#include <cairo-ft.h>

#include <stdexcept>

namespace art {
namespace {

constexpr int kIconSize = 128;
// Photograph does not smooth its edges, so portraits are drawn three times as large and scaled
// down: one of 120 pixels is rendered at 360.
constexpr int kOversampling = 3;

void SetColor(cairo_t* pen, Color color) {
  cairo_set_source_rgba(pen, color.r, color.g, color.b, color.a);
}

cairo_font_face_t* Lettering() {
  // Kept for the life of the program: Cairo's caches hold on to the face.
  static FT_Library library = nullptr;
  static FT_Face face = nullptr;
  // The subjects are drawn on several threads. A static's initialiser runs once however many
  // arrive together, and after an exception the next call tries again.
  static cairo_font_face_t* const lettering = [] {
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, HOST_FONT_FILE, 0, &face) != 0) {
      throw std::runtime_error("cannot read the font " HOST_FONT_FILE);
    }
    return cairo_ft_font_face_create_for_ft_face(face, 0);
  }();
  return lettering;
}

}  // namespace

Picture::Picture(int width, int height) : size_(width, height) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  pen_.reset(cairo_create(surface), cairo_destroy);
  // The context holds its own reference to the surface, so this one can be given up.
  cairo_surface_destroy(surface);
  cairo_set_line_cap(pen_.get(), CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(pen_.get(), CAIRO_LINE_JOIN_ROUND);
}

Picture Picture::Of(const Shape& shape, const View& view) {
  // Leaves 4 pixels free on either side. The returned copy shares the canvas of the temporary
  // through pen_.
  return Picture(kIconSize, kIconSize).Portrait(shape, view, kIconSize - 8);
}

Picture& Picture::Circle(const Vec2& centre, float radius) {
  // Without this, the arc would be joined by a line to the end of the previous outline.
  cairo_new_sub_path(pen_.get());
  cairo_arc(pen_.get(), centre.x, centre.y, radius, 0, 2 * host::kPi);
  return *this;
}

Picture& Picture::Plate(const Vec2& corner, const Vec2& size, float rounding) {
  return Polygon({corner, corner + Vec2(size.x, 0), corner + size, corner + Vec2(0, size.y)},
                 rounding);
}

Picture& Picture::Line(const std::vector<Vec2>& points) {
  cairo_new_sub_path(pen_.get());
  // After a new sub-path there is no current point, so the first cairo_line_to merely moves there.
  for (const Vec2& point : points) cairo_line_to(pen_.get(), point.x, point.y);
  return *this;
}

// Cuts each corner `rounding` before and after its point and bridges the gap with a curve. An edge
// shorter than twice the rounding makes neighbouring curves overlap.
Picture& Picture::Polygon(const std::vector<Vec2>& corners, float rounding) {
  constexpr float kHandle = 0.4477F;  // Makes a right-angled corner a quarter circle.
  cairo_new_sub_path(pen_.get());
  for (std::size_t i = 0, count = corners.size(); i < count; ++i) {
    const Vec2& at = corners[i];
    // Adding count before subtracting 1 keeps the unsigned index from wrapping at the first
    // corner.
    const Vec2 in = host::Normalized(corners[(i + count - 1) % count] - at) * rounding;
    const Vec2 out = host::Normalized(corners[(i + 1) % count] - at) * rounding;
    cairo_line_to(pen_.get(), at.x + in.x, at.y + in.y);
    cairo_curve_to(pen_.get(), at.x + in.x * kHandle, at.y + in.y * kHandle, at.x + out.x * kHandle,
                   at.y + out.y * kHandle, at.x + out.x, at.y + out.y);
  }
  cairo_close_path(pen_.get());
  return *this;
}

Picture& Picture::Text(const std::string& text, const Vec2& middle, float size, float degrees) {
  cairo_t* pen = pen_.get();
  cairo_save(pen);
  cairo_set_font_face(pen, Lettering());
  cairo_set_font_size(pen, size);
  cairo_text_extents_t extents;
  cairo_text_extents(pen, text.c_str(), &extents);
  cairo_translate(pen, middle.x, middle.y);
  cairo_rotate(pen, glm::radians(degrees));
  // Centres the ink, not the advance: a width of 40 with a bearing of 2 starts at -22. The origin
  // is already at `middle`, so the text turns about that point.
  cairo_move_to(pen, -extents.width / 2 - extents.x_bearing, 0);
  cairo_text_path(pen, text.c_str());
  // Restores the transform and the font; the path is not part of Cairo's saved state and stays for
  // painting.
  cairo_restore(pen);
  return *this;
}

Picture& Picture::Shadow(float blur) {
  constexpr int kLayers = 10;
  // Stacks faint rims of growing width, so the shadow thins out toward its edge. A blur of 10
  // gives widths from 2 to 20, reaching 10 beyond the outline, lowered by 5. Where the ten layers
  // overlap they cover 1 - 0.97^10, about 26 percent.
  for (int layer = 1; layer <= kLayers; ++layer) {
    Rim(Hex(0x1B2B45, 0.03F), 2 * blur * static_cast<float>(layer) / kLayers, blur / 2);
  }
  return *this;
}

Picture& Picture::Rim(Color color, float width, float drop) {
  cairo_t* pen = pen_.get();
  // Stroke and fill overlap, so they are drawn opaque into a group and alpha is applied once to
  // the whole. Painted directly, a translucent colour would be darker where they meet.
  cairo_push_group(pen);
  SetColor(pen, {color.r, color.g, color.b, 1});
  cairo_set_line_width(pen, width);
  cairo_stroke_preserve(pen);
  cairo_fill_preserve(pen);
  cairo_pop_group_to_source(pen);

  cairo_matrix_t lowered;
  // A pattern's matrix maps from the canvas to the pattern, so a negative offset moves the picture
  // down.
  cairo_matrix_init_translate(&lowered, 0, -drop);
  cairo_pattern_set_matrix(cairo_get_source(pen), &lowered);
  cairo_paint_with_alpha(pen, color.a);
  return *this;
}

Picture& Picture::Fill(Color color) {
  SetColor(pen_.get(), color);
  cairo_fill(pen_.get());
  return *this;
}

Picture& Picture::Stroke(Color color, float width) {
  SetColor(pen_.get(), color);
  cairo_set_line_width(pen_.get(), width);
  cairo_stroke(pen_.get());
  return *this;
}

Picture& Picture::Portrait(const Shape& shape, const View& view, int size) {
  return Portrait(shape, view, size, size_ / 2.0F);
}

Picture& Picture::Portrait(const Shape& shape, const View& view, int size, const Vec2& centre) {
  const int side = size * kOversampling;
  std::vector<std::uint32_t> pixels = Photograph(shape, view, side);
  // Cairo uses the pixels in place, so the vector must outlive the surface. The restore below
  // drops the context's hold on it before it is destroyed.
  cairo_surface_t* photograph = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, side, side, 4 * side);
  cairo_t* pen = pen_.get();
  cairo_save(pen);
  // `centre` is the middle, so half the final size is taken off before the scale shrinks the
  // drawing units.
  cairo_translate(pen, centre.x - size / 2.0, centre.y - size / 2.0);
  cairo_scale(pen, 1.0 / kOversampling, 1.0 / kOversampling);
  cairo_set_source_surface(pen, photograph, 0, 0);
  cairo_paint(pen);
  cairo_restore(pen);
  cairo_surface_destroy(photograph);
  return *this;
}

std::string Picture::Encode() const {
  std::string bytes;
  const auto append = [](void* file, const unsigned char* data, unsigned length) {
    static_cast<std::string*>(file)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  };
  // Drawing calls report no errors by themselves: a failed one leaves the context in an error
  // state, which shows up here as a failed write.
  if (cairo_surface_write_to_png_stream(cairo_get_target(pen_.get()), append, &bytes) !=
      CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot encode a picture");
  }
  return bytes;
}

}  // namespace art
