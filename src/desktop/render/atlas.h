#pragma once

#include <map>
#include <vector>

#include "desktop/render/gl.h"
#include "host/graphics/sprite.h"

namespace desktop::render {

/// Packs sprites and glyphs into a few mipmapped textures as they are first asked for. Texels are
/// premultiplied; a glyph's distance field is in the alpha.
class Atlas {
 public:
  struct Place {
    GLuint texture = 0;  ///< 0 for a blank glyph.
    Vec2 topLeft;        ///< In texels, like the size.
    Vec2 size;
    Vec2 pageSize{1};
  };

  struct Letter {
    Place place;
    Vec2 min;  ///< The field's corners, in ems from the pen.
    Vec2 max;
  };

  /// Plain white for null.
  const Place& Of(const host::Sprite* sprite);
  const Letter& Of(char32_t codePoint);

  /// Starts afresh when the run that the sprites came from has ended.
  void DropDead();

 private:
  struct Page {
    Texture texture;
    Size size;
    Size pen{0};  ///< Where the next picture goes, on the shelf being filled.
    int shelfHeight = 0;
  };

  struct Entry {
    host::Ref<const host::Sprite> sprite;
    Place place;
  };

  Place Add(Size size, const std::vector<Bytes>& texels);
  Page& PageWithRoomFor(Size size);

  std::vector<Page> pages_;
  std::map<std::uint32_t, Entry> sprites_;  ///< By the slot of the sprite's handle.
  std::map<char32_t, Letter> letters_;
  Place white_;
};

}  // namespace desktop::render
