#pragma once

#include "desktop/render/mesh_pass.h"
#include "desktop/render/scene_target.h"
#include "desktop/render/sea_pass.h"
#include "desktop/render/shore_map.h"
#include "desktop/render/ui_pass.h"

namespace desktop::render {

/// Draws frames with the current OpenGL context, which must outlive it.
class Painter {
 public:
  /// Needs no run. Unless `intoWindow`, it keeps its pictures to itself: a hidden window need not
  /// have pixels, or be able to change its size.
  Painter(const Detail& detail, bool intoWindow);

  /// Draws the current run's scene.
  DrawCounts Paint(Size size);

  Picture Read() const;

 private:
  void Resize(Size size);
  void DrawWorld(const Frame& frame);

  Detail detail_;
  Size size_{0};
  Renderbuffer ownPixels_;
  Framebuffer ownScreen_;
  GLuint screen_;  ///< The window's framebuffer, or `ownScreen_`.
  Buffer frameBlock_;
  MeshQueue queue_;
  MeshPass meshes_;
  ShoreMap shores_;
  SeaPass sea_;
  UiPass ui_;
  SceneTarget target_;
};

}  // namespace desktop::render
