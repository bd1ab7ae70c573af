#include "host/ui/image.h"

#include <algorithm>

namespace host {
namespace {

/// For an image that has neither a rectangle nor a sprite to take a size from.
constexpr float kDefaultSize = 100;

}  // namespace

void Image::Describe(Fields& fields) {
  fields("sprite", sprite_);
  fields("tint", tint_);
  fields("border", border_);
  fields("borderScale", borderScale_);
  fields("fill", fill_);
  fields("blocksPointer", blocksPointer_);
}

void Image::OnBuilt() {
  SetFill(fill_);
  if (GetNode().Find<Rect>() != nullptr) return;
  GetNode().Add<Rect>().SetSize(sprite_ ? sprite_->Size() : Vec2(kDefaultSize));
}

std::span<const Image::Patch> Image::Cut(Area area, Patches& storage) const {
  const Vec2 pixels = sprite_ ? sprite_->Size() : Vec2(1);
  const Vec4 border = sprite_ ? glm::max(border_, 0.0F) : Vec4(0);
  const Vec2 low(border.x, border.y);
  const Vec2 high(border.z, border.w);

  // Borders that do not fit shrink alike on both axes, so round corners stay round.
  float scale = std::max(borderScale_, 0.0F);
  for (int axis = 0; axis < 2; ++axis) {
    const float both = low[axis] + high[axis];
    if (both > 0) scale = std::min(scale, area.Size()[axis] / both);
  }

  // A sliced bar keeps its right end for as long as there is room for it.
  const float edge = area.min.x + area.Size().x * fill_;
  if (low.x + high.x > 0) area.max.x = std::max(edge, area.min.x + (low.x + high.x) * scale);

  const std::array<Vec2, 4> at{area.min, area.min + low * scale, area.max - high * scale, area.max};
  const std::array<Vec2, 4> uv{Vec2(0), low / pixels, 1.0F - high / pixels, Vec2(1)};
  std::size_t count = 0;
  for (std::size_t y = 0; y < 3; ++y) {
    for (std::size_t x = 0; x < 3; ++x) {
      const Area piece{{at[x].x, at[y].y}, {std::min(at[x + 1].x, edge), at[y + 1].y}};
      if (piece.Size().x <= 0 || piece.Size().y <= 0) continue;
      const float rightU = Lerp(uv[x].x, uv[x + 1].x, piece.Size().x / (at[x + 1].x - at[x].x));
      storage[count++] = {piece, {uv[x].x, 1 - uv[y].y}, {rightU, 1 - uv[y + 1].y}};
    }
  }
  return {storage.data(), count};
}

}  // namespace host
