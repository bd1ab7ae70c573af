#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace desktop {

/// What a frame cost, with all of its passes.
struct DrawCounts {
  int calls = 0;
  int triangles = 0;
};

struct Picture {
  using Pixel = std::array<std::uint8_t, 3>;  ///< sRGB.

  /// From the bottom left, like every screen point.
  Pixel At(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + x); }

  /// Throws a `host::Failure` that names the file when it cannot be written.
  void WritePng(const std::filesystem::path& file) const;

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;  ///< The bottom row first.
};

}  // namespace desktop
