#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "host/data/asset.h"
#include "host/math/math.h"

namespace host {

/// A picture, from a PNG file.
class Sprite final : public Asset {
 public:
  static std::unique_ptr<Asset> FromPng(std::string_view bytes);

  Vec2 Size() const { return {width_, height_}; }

  /// sRGB with straight alpha, four bytes a pixel, the top row first.
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace host
