#pragma once

#include <map>
#include <vector>

#include "desktop/render/gl.h"
#include "host/graphics/renderer.h"

namespace desktop::render {

/// The driver's copy of a mesh. Its vertex array feeds the inputs 0 to 2: position, normal and
/// sRGB colour.
struct StoredMesh {
  VertexArray inputs;
  Buffer shape;
  Buffer colors;
  Buffer indices;

  host::Ref<host::Object> owner;  ///< The mesh, or the renderer that bends it.
  host::Ref<host::Mesh> mesh;
  std::uint32_t revision = 0;
};

/// Keeps copies of meshes for as long as their originals live.
class MeshStore {
 public:
  /// Results are valid until `DropDead`.
  const StoredMesh& Rigid(host::Mesh& mesh);

  /// The renderer's mesh as it looks now. It is bent here and not in a shader: once for both
  /// passes, and with no limit on joints or blend shapes.
  const StoredMesh& Current(host::Renderer& renderer);

  void DropDead();

 private:
  StoredMesh& Find(host::Object& owner, host::Mesh& mesh);

  std::map<std::uint32_t, StoredMesh> stored_;  ///< By the slot of the owner's handle.
  std::vector<host::MeshVertex> vertices_;
};

}  // namespace desktop::render
