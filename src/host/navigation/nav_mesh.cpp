/*
 * Keeps a Detour mesh of square tiles in line with the scene's obstacles and answers questions
 * about it. Build lists the obstacles that bear on each tile and rebuilds the tiles whose list
 * differs from the one they were made from. Unlinking raises the version, which tells agents that
 * their plans are out of date. Path searches share polygons_ as their working space, so a corridor
 * has to be used before the next search overwrites it.
 */
#include "host/navigation/nav_mesh.h"

#include <algorithm>
#include <array>

#include "host/core/log.h"
#include "host/physics/world.h"

namespace host::navigation {
namespace {

constexpr int kMaxSearchedPolygons = 16384;
constexpr int kMaxCorners = 256;
// Caps the search box, so a larger distance asked of Sample still looks no further than this along
// each axis.
constexpr float kFarthestSample = 200;
constexpr float kEverywhere = 1e7F;

/// A point this close to the mesh is as good as on it.
constexpr float kNearby = 0.5F;

void RequireRoom(bool hasRoom) {
  if (!hasRoom) throw Failure("the scene is too large for the navigation mesh");
}

}  // namespace

NavMesh::NavMesh() : polygons_(kMaxSearchedPolygons) {
  const dtNavMeshParams params{{0, 0, 0}, kTileSize, kTileSize, kMaxTiles, kMaxPolygonsPerTile};
  RequireRoom(dtStatusSucceed(mesh_.init(&params)) &&
              dtStatusSucceed(query_.init(&mesh_, kMaxSearchedPolygons)));
}

NavMesh::Inputs NavMesh::GatherInputs(const TileBuilder& builder) {
  Inputs inputs;
  for (const physics::Proxy* proxy : PerRun<physics::World>().NearForNavigation(builder.Range())) {
    if (!proxy->IsObstacle()) continue;
    const Obstacle obstacle{proxy->shape, !proxy->collider.IsNavigationOnly()};
    const Bounds bounds = proxy->shape.GetBounds();
    // Bounds the loops below: 8 units times 4096 tiles is 32768. A NaN fails the comparison and
    // throws as well.
    RequireRoom(Distance(bounds.min, bounds.max) < kTileSize * kMaxTiles);
    // A shape near an edge also bears on the next tile. With a margin of 1, a shape from x 7.5 to
    // 7.8 reaches 8.8 and is listed for tiles 0 and 1.
    const TileKey first = TileKey::At(bounds.min - builder.Margin());
    const TileKey last = TileKey::At(bounds.max + builder.Margin());
    for (int z = first.z; z <= last.z; ++z) {
      for (int x = first.x; x <= last.x; ++x) inputs[{x, z}].push_back(obstacle);
      RequireRoom(inputs.size() <= kMaxTiles);
    }
  }
  return inputs;
}

int NavMesh::Build(const TileBuilder& builder) {
  // Gathered before anything is changed, so a scene that is too large throws while the old mesh is
  // still whole.
  Inputs inputs = GatherInputs(builder);
  // Tiles are compared by their obstacles alone, so other settings or another level must drop them
  // all.
  if (builder_ != builder) Clear();
  builder_ = builder;

  auto changed = static_cast<int>(std::erase_if(tiles_, [&](const auto& entry) {
    if (inputs.contains(entry.first)) return false;
    Unlink(entry.first);
    return true;
  }));
  for (auto& [key, input] : inputs) {
    Tile& tile = tiles_[key];
    // A new tile starts with an empty list, which differs from any gathered one, so it gets built.
    // The lists are compared in order.
    if (tile.input == input) continue;
    std::vector<unsigned char> data = builder.Build(key, input);
    // The mesh reads the old bytes in place, so the tile must leave it before the assignment below
    // frees them. Building first means that a failed build leaves the old tile linked.
    Unlink(key);
    tile = {std::move(input), std::move(data)};
    ++changed;
    // The entry stays even without polygons: its list spares the next build the work and tells
    // Footing that this land has been seen.
    if (tile.data.empty()) continue;
    const auto size = static_cast<int>(tile.data.size());
    RequireRoom(dtStatusSucceed(mesh_.addTile(tile.data.data(), size, 0, 0, nullptr)));
  }
  return changed;
}

void NavMesh::Clear() {
  for (const auto& [key, tile] : tiles_) Unlink(key);
  tiles_.clear();
}

void NavMesh::Unlink(TileKey key) {
  // Raised even if no tile is linked here, since Build also comes through here for new tiles.
  ++version_;
  const dtTileRef tile = mesh_.getTileRefAt(key.x, key.z, 0);
  if (tile != 0) mesh_.removeTile(tile, nullptr, nullptr);
}

std::optional<NavMesh::Spot> NavMesh::Nearest(const Vec3& point, float maxDistance) const {
  // Written as a negation so that a NaN is refused too.
  if (!(Length(point) < kEverywhere)) return std::nullopt;
  const Vec3 reach(std::min(maxDistance, kFarthestSample));
  Spot spot;
  query_.findNearestPoly(&point.x, &reach.x, &filter_, &spot.polygon, &spot.point.x);
  // The search covers a box, whose corners lie beyond the distance: for 0.5 they are about 0.87
  // away.
  if (spot.polygon == 0 || Distance(spot.point, point) > maxDistance) return std::nullopt;
  return spot;
}

std::optional<Vec3> NavMesh::Sample(const Vec3& point, float maxDistance) const {
  const auto spot = Nearest(point, maxDistance);
  return spot ? std::optional(spot->point) : std::nullopt;
}

std::optional<Vec3> NavMesh::Footing(const Vec3& point) const {
  if (auto nearby = Sample(point, kNearby)) return nearby;

  // In a prop or above the ground, look further. On land that no build has seen, wait for one.
  const auto tile = tiles_.find(TileKey::At(point));
  const auto covers = [&](const Obstacle& obstacle) {
    // Only x and z of the point matter here, so a point above, inside or below the obstacle counts
    // as covered.
    return HeightInCell(obstacle.shape, point, 1).has_value();
  };
  if (tile == tiles_.end() || std::ranges::none_of(tile->second.input, covers)) return std::nullopt;
  return Sample(point, kTileSize);
}

// Floods outward from the start over connected polygons and keeps the closest point found on them.
// The start itself is the answer if nothing is closer. Overwrites polygons_.
NavMesh::Spot NavMesh::NearestReachable(const Spot& start, const Vec3& point) {
  int count = 0;
  query_.findPolysAroundCircle(start.polygon, &start.point.x, kEverywhere, &filter_,
                               polygons_.data(), nullptr, nullptr, &count, kMaxSearchedPolygons);
  Spot best = start;
  for (const dtPolyRef polygon : std::span(polygons_).first(static_cast<std::size_t>(count))) {
    Spot spot{polygon, start.point};
    query_.closestPointOnPoly(polygon, &point.x, &spot.point.x, nullptr);
    if (Distance(spot.point, point) < Distance(best.point, point)) best = spot;
  }
  return best;
}

/// Fills `polygons_` and returns their number, or 0 when there is no way.
int NavMesh::FindCorridor(const Spot& start, const Spot& end) {
  int count = 0;
  query_.findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &filter_,
                  polygons_.data(), &count, kMaxSearchedPolygons);
  // Detour returns a partial path toward an end it cannot reach, so the last polygon has to be
  // compared.
  return count > 0 && polygons_[static_cast<std::size_t>(count - 1)] == end.polygon ? count : 0;
}

bool NavMesh::IsInSight(const Spot& from, const Vec3& to) const {
  dtRaycastHit hit{};
  query_.raycast(from.polygon, &from.point.x, &to.x, &filter_, 0, &hit);
  // Detour gives the share of the way at which a wall is hit, and a huge number if there is none.
  return hit.t >= 1;
}

void NavMesh::FindPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) {
  corners.clear();
  const auto start = Nearest(from, kNearby);
  if (!start) return;
  auto end = Nearest(to, kNearby);
  int length = end ? FindCorridor(*start, *end) : 0;
  // Taken both when the target is off the mesh and when it lies on a part that is cut off from the
  // start.
  if (length == 0) {
    end = NearestReachable(*start, to);
    length = FindCorridor(*start, *end);
  }

  std::array<Vec3, kMaxCorners> points;
  std::array<dtPolyRef, kMaxCorners> entered{};
  int found = 0;
  query_.findStraightPath(&start->point.x, &end->point.x, polygons_.data(), length, &points[0].x,
                          nullptr, entered.data(), &found, kMaxCorners);

  // The corridor bends at the corners of tiles even on open ground, so cut what can be cut.
  const auto count = static_cast<std::size_t>(found);
  // From each point, tries the farthest one first and steps back until one is in sight; the very
  // next point is accepted without a test. If point 0 sees 2 but not 3 or 4, then 2 becomes a
  // corner and the search goes on from there. The start itself is not added.
  for (std::size_t at = 0; at + 1 < count;) {
    std::size_t next = count - 1;
    while (next > at + 1 && !IsInSight({entered[at], points[at]}, points[next])) --next;
    corners.push_back(points[next]);
    at = next;
  }
  // The walker takes corners off the back of the vector, so the nearest has to be last.
  std::ranges::reverse(corners);
}

}  // namespace host::navigation
