#pragma once

#include <span>
#include <vector>

#include "desktop/render/mesh_queue.h"

namespace desktop::render {

/// Draws a queue's pieces, neighbouring copies of a mesh in one call.
class MeshPass {
 public:
  explicit MeshPass(const Detail& detail);

  /// Into a target of its own, which it leaves aimed at.
  void DrawShadowMap(std::span<const Piece> casters);

  /// The alpha that it leaves says how much of each pixel is to show through the sea.
  void DrawSolid(std::span<const Piece> pieces);

  /// After the sea.
  void DrawBlended(std::span<const Piece> pieces);

 private:
  void Upload(std::span<const Piece> pieces);
  void Draw(std::span<const Piece> pieces, std::size_t first, std::size_t end) const;

  Program casting_;
  Program solid_;
  Program blended_;
  Size shadowMapSize_;
  Texture shadowMap_;
  Framebuffer shadowTarget_;
  Buffer instanceBuffer_;
  std::vector<Instance> instances_;
};

}  // namespace desktop::render
