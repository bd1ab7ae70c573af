/*
 * Packs sprites and letters into shared texture pages, so that many pictures can be drawn from one
 * texture. Of looks a picture up and on first use sends it through Add, which pads it, finds room
 * on a page and uploads it at each level of detail. DropDead throws the whole atlas away once a
 * sprite in it has died, so references from Of must not be kept across it.
 */
#include "desktop/render/atlas.h"

#include <algorithm>

#include "host/ui/font.h"

namespace desktop::render {
namespace {

const Size kPageSize(2048, 1024);
constexpr int kLevels = 4;

/// A texel of the smallest level. Pictures are aligned to it and have a margin of half of it, so
/// that none bleeds into another.
constexpr int kCell = 1 << (kLevels - 1);
constexpr int kMargin = kCell / 2;

struct Image {
  // Positions outside take the nearest edge texel, which is what fills the margin around a
  // picture.
  Bytes At(Size at) const {
    at = glm::clamp(at, Size(0), size - 1);
    return texels[static_cast<std::size_t>(at.y) * size.x + at.x];
  }

  template <class TexelAt>
  static Image Of(Size size, TexelAt texelAt) {
    Image image{size};
    image.texels.reserve(static_cast<std::size_t>(size.x) * size.y);
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) image.texels.push_back(texelAt(Size(x, y)));
    }
    return image;
  }

  Size size;
  std::vector<Bytes> texels;
};

Image Halved(const Image& image) {
  return Image::Of(image.size / 2, [&](Size at) {
    // Starting at 2 rounds to nearest: 10, 11, 11 and 11 bring it to 45, and a quarter of that is
    // 11.
    glm::ivec4 sum(2);
    for (int i = 0; i < 4; ++i) sum += glm::ivec4(image.At(at * 2 + Size(i & 1, i >> 1)));
    return Bytes(sum / 4);
  });
}

std::vector<Bytes> Premultiplied(const std::vector<std::uint8_t>& pixels) {
  std::vector<Bytes> texels;
  texels.reserve(pixels.size() / 4);
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    const glm::ivec4 color(pixels[i], pixels[i + 1], pixels[i + 2], 255);
    // The 255 in the last place comes out as the alpha itself. A 200 at alpha 128 becomes 100.
    texels.emplace_back((color * int{pixels[i + 3]} + 127) / 255);
  }
  return texels;
}

}  // namespace

const Atlas::Place& Atlas::Of(const host::Sprite* sprite) {
  if (sprite == nullptr) {
    if (white_.texture == 0) white_ = Add(Size(1), {Bytes(255)});
    return white_;
  }
  Entry& entry = sprites_[sprite->GetHandle().slot];
  if (!entry.sprite) entry = {sprite, Add(sprite->Size(), Premultiplied(sprite->Pixels()))};
  return entry.place;
}

const Atlas::Letter& Atlas::Of(char32_t codePoint) {
  // The entry is made before rasterising, so a letter without a shape stays empty and is not tried
  // again.
  const auto [entry, isNew] = letters_.try_emplace(codePoint);
  if (isNew) {
    host::Guard(nullptr, [&, &letter = entry->second] {
      const host::GlyphField field = host::Font::Main().Rasterise(codePoint);
      if (field.width == 0) return;
      const std::vector<Bytes> texels(field.values.begin(), field.values.end());
      letter = {Add({field.width, field.height}, texels), field.min, field.max};
    });
  }
  return entry->second;
}

void Atlas::DropDead() {
  if (std::ranges::any_of(sprites_, [](const auto& entry) { return !entry.second.sprite; })) {
    *this = {};
  }
}

Atlas::Place Atlas::Add(Size size, const std::vector<Bytes>& texels) {
  const Image original{size, texels};
  // Adds both margins and rounds up to whole cells: 10 texels need 18 and get 24. Sizes thus stay
  // multiples of 8, and each halving below divides exactly.
  Image image = Image::Of((size + 2 * kMargin + kCell - 1) / kCell * kCell,
                          [&](Size at) { return original.At(at - kMargin); });
  Page& page = PageWithRoomFor(image.size);
  const Size corner = page.pen;
  page.pen.x += image.size.x;
  page.shelfHeight = std::max(page.shelfHeight, image.size.y);

  Bind(Unit::Picture, page.texture);
  for (int level = 0; level < kLevels; ++level) {
    if (level > 0) image = Halved(image);
    glTexSubImage2D(GL_TEXTURE_2D, level, corner.x >> level, corner.y >> level, image.size.x,
                    image.size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.texels.data());
  }
  return {page.texture, corner + kMargin, size, page.size};
}

Atlas::Page& Atlas::PageWithRoomFor(Size size) {
  for (Page& page : pages_) {
    const bool fitsShelf = page.pen.x + size.x <= page.size.x;
    // A picture that does not fit beside the last one starts a shelf below the tallest: at x 2040
    // of 2048, one 24 wide moves down.
    const Size pen = fitsShelf ? page.pen : Size(0, page.pen.y + page.shelfHeight);
    if (glm::any(glm::greaterThan(pen + size, page.size))) continue;
    page.pen = pen;
    if (!fitsShelf) page.shelfHeight = 0;
    return page;
  }
  // A picture larger than the usual page gets a page grown to hold it.
  size = glm::max(size, kPageSize);
  return pages_.emplace_back(Page{MakeTexture(Unit::Picture, GL_RGBA8, size, kLevels), size});
}

}  // namespace desktop::render
