#pragma once

#include <array>
#include <span>

#include "host/graphics/sprite.h"
#include "host/ui/rect.h"

namespace host {

/// Covers its node's rectangle with a sprite or, without one, a plain colour.
class Image final : public Component {
 public:
  /// A piece of the picture, with the texture coordinates at its `min` and `max` corners.
  struct Patch {
    Area area;
    Vec2 uvAtMin{0};
    Vec2 uvAtMax{0};
  };
  using Patches = std::array<Patch, 9>;

  Ref<Sprite> GetSprite() const { return sprite_; }
  void SetSprite(Ref<Sprite> sprite) { sprite_ = sprite; }

  Color Tint() const { return tint_; }
  void SetTint(const Color& tint) { tint_ = tint; }

  /// The share of the width that is shown, from the left; kept within [0, 1].
  float Fill() const { return fill_; }
  void SetFill(float fill) { fill_ = Clamp01(fill); }

  /// Holds for the whole rectangle, however transparent or little filled.
  bool BlocksPointer() const { return blocksPointer_; }

  /// Cuts the picture for `area` into `storage`, and returns the patches that are not empty.
  std::span<const Patch> Cut(Area area, Patches& storage) const;

  void Describe(Fields& fields) override;

 private:
  void OnBuilt() override;

  Ref<Sprite> sprite_;
  Color tint_ = kWhite;
  Vec4 border_{0};         ///< Sprite pixels that do not stretch: left, bottom, right, top.
  float borderScale_ = 1;  ///< Canvas units for each of those pixels.
  float fill_ = 1;
  bool blocksPointer_ = true;
};

}  // namespace host
