#pragma once

#include "desktop/render/frame.h"

namespace desktop::render {

/// Where the scene is drawn before it goes to the window with smooth edges.
class SceneTarget {
 public:
  explicit SceneTarget(const Detail& detail);

  /// Aims at it and clears it.
  void Begin(Size size, const Vec4& color);

  /// Fills that framebuffer, and leaves it aimed at.
  void Show(GLuint screen) const;

 private:
  void Resize(Size size);

  int samples_ = 0;
  Size size_{0};
  Program program_;
  VertexArray noInputs_;
  Texture picture_;
  Renderbuffer sampledColors_;
  Renderbuffer depths_;
  Framebuffer target_;
  Framebuffer resolved_;  ///< Holds `picture_` when the target is multisampled.
};

}  // namespace desktop::render
