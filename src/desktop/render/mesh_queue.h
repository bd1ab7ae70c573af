#pragma once

#include <vector>

#include "desktop/render/frame.h"
#include "desktop/render/mesh_store.h"
#include "host/graphics/particles.h"

namespace desktop::render {

/// What differs between copies of a mesh: the shaders' inputs 3 to 7.
struct Instance {
  glm::mat4x3 pose{0};
  Vec4 tint;  ///< sRGB.
};

/// One copy of a run of a mesh's triangles.
struct Piece {
  bool CanShareCallWith(const Piece& other) const {
    return mesh == other.mesh && range.firstIndex == other.range.firstIndex &&
           range.indexCount == other.range.indexCount && isMirrored == other.isMirrored;
  }

  const StoredMesh* mesh = nullptr;
  host::MeshSection range;
  bool isMirrored = false;
  Instance instance;

  /// The greater is drawn first.
  float rank = 0;

  /// For a faded piece: the same for all the parts of one thing, of which only the nearest surface
  /// is to show. 0 where every layer shows.
  std::uint32_t whole = 0;

  std::uint32_t turn = 0;  ///< Settles ties, the same way in every run.
};

/// All the meshes and particles that a frame shows, culled and in the order to draw them.
class MeshQueue {
 public:
  MeshQueue();

  void Gather(const Frame& frame, const Detail& detail);

  /// Queues a piece of no size in every way that there is to draw one.
  void GatherSamples();

  std::vector<Piece> casters;
  std::vector<Piece> low;   ///< Solid, and flat or reaching into the sea.
  std::vector<Piece> high;  ///< The other solid ones.
  std::vector<Piece> blended;

 private:
  struct Sight;

  void Add(host::Renderer& renderer, const Sight& sight);
  void Add(const host::ParticleSystem& system, const Sight& sight);
  std::vector<Piece>& SolidsDownTo(float bottom, const Sight& sight);
  Piece WholeOf(host::Mesh& mesh);

  MeshStore store_;
  host::Mesh ball_;
  host::Mesh flake_;
};

}  // namespace desktop::render
