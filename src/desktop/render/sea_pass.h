#pragma once

#include "desktop/render/frame.h"

namespace desktop::render {

/// Fills what the solid meshes have left open with sky and water.
class SeaPass {
 public:
  explicit SeaPass(const Detail& detail);

  void Draw(const Frame& frame) const;

 private:
  Program sky_;
  Program water_;
  VertexArray noInputs_;
};

}  // namespace desktop::render
