#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <map>
#include <optional>
#include <vector>

#include "host/navigation/tile_builder.h"

namespace host::navigation {

/// The run's walkable ground. Internal to the host; reached through `PerRun<NavMesh>()`.
class NavMesh {
 public:
  NavMesh();

  /// Brings the mesh in line with the scene's obstacles. Returns how many tiles that changed.
  int Build(const TileBuilder& builder);
  void Clear();

  /// Changes whenever the mesh does.
  int Version() const { return version_; }

  std::optional<Vec3> Sample(const Vec3& point, float maxDistance) const;

  /// Where an agent that is put at the point stands; nothing while there is no mesh for that place.
  std::optional<Vec3> Footing(const Vec3& point) const;

  void FindPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners);

 private:
  using Inputs = std::map<TileKey, std::vector<Obstacle>>;

  struct Tile {
    std::vector<Obstacle> input;
    std::vector<unsigned char> data;  ///< Lent to `mesh_`.
  };

  struct Spot {
    dtPolyRef polygon = 0;
    Vec3 point{0};
  };

  static Inputs GatherInputs(const TileBuilder& builder);
  void Unlink(TileKey key);
  std::optional<Spot> Nearest(const Vec3& point, float maxDistance) const;
  Spot NearestReachable(const Spot& start, const Vec3& point);
  int FindCorridor(const Spot& start, const Spot& end);
  bool IsInSight(const Spot& from, const Vec3& to) const;

  std::optional<TileBuilder> builder_;
  std::map<TileKey, Tile> tiles_;
  dtNavMesh mesh_;
  dtNavMeshQuery query_;
  dtQueryFilter filter_;
  std::vector<dtPolyRef> polygons_;  ///< Room for one search.
  int version_ = 0;
};

}  // namespace host::navigation
