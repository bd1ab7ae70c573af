#pragma once

#include <vector>

#include "desktop/render/frame.h"

namespace desktop::render {

/// A texture of the sea around the camera that tells how far each place is from a shore. Red runs
/// from half a unit inland to one and a half out, for the foam; green across the shallows.
class ShoreMap {
 public:
  /// The shore's place and shape on the water: the shader's inputs.
  struct Outline {
    bool operator==(const Outline&) const = default;

    Vec2 centre;
    Vec2 across{1, 0};  ///< Its own x axis.
    Vec2 half;
    Vec4 rounding;  ///< Of the corners at (-, -), (+, -), (-, +) and (+, +).
  };

  ShoreMap();

  /// Takes the run's shores.
  void Gather(const Frame& frame);

  /// Into a target of its own, and only when something has changed.
  void Draw(const Frame& frame);

 private:
  Program program_;
  Texture map_;
  Framebuffer target_;
  VertexArray inputs_;
  Buffer buffer_;
  std::vector<Outline> outlines_{Outline{}};  ///< At first a sample, for the driver to practise on.
  std::vector<Outline> drawn_;
  Vec2 drawnCorner_;
};

}  // namespace desktop::render
