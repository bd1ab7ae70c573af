#pragma once

#include <vector>

#include "desktop/render/atlas.h"
#include "desktop/render/frame.h"
#include "host/ui/draw_list.h"

namespace desktop::render {

/// Draws the UI: one call for as long as the items share a page of the atlas.
class UiPass {
 public:
  UiPass();

  /// Takes the run's UI.
  void Gather();

  void DrawInWorld(const Frame& frame);
  void DrawOnScreen(const Frame& frame);

 private:
  struct Vertex {
    Vec4 clip;
    Vec4 color;
    Vec2 uv;
    float outline = 0;  ///< In ems; negative for a sprite.
  };

  struct Run {
    GLuint texture = 0;
    std::size_t end = 0;  ///< Among the vertices.
  };

  void Draw(const std::vector<host::ui::DrawItem>& items, const Mat4& toClip);
  void Add(const host::ui::Quad& quad, const Mat4& toClip);
  void Add(const host::ui::Glyph& glyph, const Mat4& toClip);
  void Add(const host::ui::Quad& quad, const Atlas::Place& place, float outline,
           const Mat4& toClip);

  Program program_;
  VertexArray inputs_;
  Buffer buffer_;
  Atlas atlas_;
  host::ui::DrawList list_;
  std::vector<Vertex> vertices_;
  std::vector<Run> runs_;
};

}  // namespace desktop::render
