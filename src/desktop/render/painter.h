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
  /// Needs no run.
  explicit Painter(const Detail& detail);

  /// Draws the current run's scene into the window.
  DrawCounts Paint(Size size);

  Picture Read() const;

 private:
  void DrawWorld(const Frame& frame);

  Detail detail_;
  Size size_{1};
  Buffer frameBlock_;
  MeshQueue queue_;
  MeshPass meshes_;
  ShoreMap shores_;
  SeaPass sea_;
  UiPass ui_;
  SceneTarget target_;
};

}  // namespace desktop::render
