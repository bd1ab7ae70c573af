/*
 * Turns the shapes around one tile into Detour data by way of Recast. Build draws each shape as
 * solid columns into a height field, FindPolygons reduces that to the floor an agent's centre can
 * use and outlines it, and Pack serialises the polygons. The field reaches past the tile by a
 * border, so that neighbouring tiles take account of the same shapes along their common edge. A
 * failed step throws, and Own releases the library objects on the way out.
 */
#include "host/navigation/tile_builder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <memory>

#include "host/core/log.h"

namespace host::navigation {
namespace {

using physics::Shape;

/// A power of two, so that ground at the surface's own height comes out exactly there.
constexpr float kCellHeight = 1.0F / 16;

/// Ground is looked for down to this far below the surface's node.
constexpr float kDepth = 8;

/// A little over half a cell, so that the thinnest wall leaves no gap between two cells.
constexpr float kProbeRadius = 0.55F * kCellSize;

constexpr float kWorldReach = 1e6F;
constexpr float kOutlineError = 1.1F;  ///< In cells.
constexpr int kSmallestPatch = 16;     ///< In cells.

// Rounds to the nearest cell but gives at least one: a step of 0.3 over cells of 1/16 is 4.8 and
// becomes 5, and a radius of 0 still counts as 1.
int Cells(float length, float cell) { return std::max(RoundToInt(length / cell), 1); }
int RadiusInCells(const Settings& settings) { return Cells(settings.agentRadius, kCellSize); }
// The erosion eats a radius inward from the field's edge, so the border must be wider than that. A
// radius of 0.4 is 2 cells and gives a border of 5, or 1 unit.
int BorderInCells(const Settings& settings) { return RadiusInCells(settings) + 3; }

void Require(bool succeeded) {
  if (!succeeded) throw Failure("a tile of the navigation mesh cannot be built");
}

// Throws on null, so an owner that is returned holds an object.
template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* object, void (*release)(T*)) {
  Require(object != nullptr);
  return {object, release};
}

/// Fills the shape's whole volume, so that no floor is left inside it.
void Rasterize(rcContext& context, const Obstacle& obstacle, float highestGround,
               rcHeightfield& field) {
  const Shape& shape = obstacle.shape;
  const Vec3 origin{field.bmin[0], field.bmin[1], field.bmin[2]};
  const auto cellAt = [&](const Vec3& point) {
    const Vec3 last{field.width - 1, 0, field.height - 1};
    // Clamped before the cast, so shapes that reach past the field stay within its cells. Nothing
    // is negative by then, so the cast rounds down.
    return Vec3Int(glm::clamp((point - origin) / kCellSize, kZero, last));
  };
  const auto layerAt = [&](float y) {
    // The top is at least layer 1, which leaves room for the layer that a span needs below it. The
    // field starts 8 units below the surface's node, so ground at the node's height lands on layer
    // 8 * 16 = 128.
    return std::clamp(RoundToInt((y - origin.y) / kCellHeight), 1, RC_SPAN_MAX_HEIGHT);
  };

  const Bounds bounds = shape.GetBounds();
  const Vec3Int first = cellAt(bounds.min - kProbeRadius);
  const Vec3Int last = cellAt(bounds.max + kProbeRadius);
  for (int z = first.z; z <= last.z; ++z) {
    for (int x = first.x; x <= last.x; ++x) {
      const Vec3 middle = origin + (Vec3(x, 0, z) + 0.5F) * kCellSize;
      const auto top = HeightInCell(shape, middle, 1);
      if (!top) continue;
      const int high = layerAt(*top);
      // Keeps the span at least one layer thick. A plate whose top and bottom both round to layer
      // 160 becomes 159 to 160.
      const int low = std::min(layerAt(HeightInCell(shape, middle, -1).value_or(*top)), high - 1);
      // A shape that is too high to walk on is still drawn, as it blocks the floor beneath and
      // around it.
      const bool isGround = obstacle.mayBeGround && *top <= highestGround;
      Require(rcAddSpan(&context, field, x, z, static_cast<unsigned short>(low),
                        static_cast<unsigned short>(high),
                        isGround ? RC_WALKABLE_AREA : RC_NULL_AREA, 0));
    }
  }
}

void FindPolygons(rcContext& context, const Settings& settings, rcHeightfield& field,
                  rcPolyMesh& polygons) {
  const int headroom = Cells(settings.agentHeight, kCellHeight);
  const int step = Cells(settings.stepHeight, kCellHeight);
  // Floor with less than the agent's height free above it stops being walkable; 1.8 units are 29
  // layers.
  rcFilterWalkableLowHeightSpans(&context, headroom, field);

  const auto open = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  Require(rcBuildCompactHeightfield(&context, headroom, step, field, *open));
  if (open->spanCount == 0) return;
  // Shrinking the floor by the agent's radius lets the queries treat the agent as a point. It has
  // to happen before the regions are formed from what is left.
  Require(rcErodeWalkableArea(&context, RadiusInCells(settings), *open));
  Require(rcBuildLayerRegions(&context, *open, BorderInCells(settings), kSmallestPatch));

  const auto outlines = Own(rcAllocContourSet(), rcFreeContourSet);
  Require(rcBuildContours(&context, *open, kOutlineError, 0, *outlines));
  if (outlines->nconts == 0) return;
  Require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, polygons));
  // A polygon's index in its tile has to fit the 10 bits that a reference keeps for it.
  Require(polygons.npolys <= kMaxPolygonsPerTile);
}

std::vector<unsigned char> Pack(TileKey key, const Settings& settings, rcPolyMesh& polygons) {
  // Queries pass over a polygon that has no flag.
  std::fill_n(polygons.flags, polygons.npolys, 1);

  dtNavMeshCreateParams params{};
  params.verts = polygons.verts;
  params.vertCount = polygons.nverts;
  params.polys = polygons.polys;
  params.polyFlags = polygons.flags;
  params.polyAreas = polygons.areas;
  params.polyCount = polygons.npolys;
  params.nvp = polygons.nvp;
  params.tileX = key.x;
  params.tileY = key.z;
  std::ranges::copy(polygons.bmin, params.bmin);
  std::ranges::copy(polygons.bmax, params.bmax);
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.stepHeight;
  params.cs = kCellSize;
  params.ch = kCellHeight;

  unsigned char* bytes = nullptr;
  int size = 0;
  Require(dtCreateNavMeshData(&params, &bytes, &size));
  // The returned vector copies the bytes before this owner frees Detour's buffer.
  const auto owner = Own<void>(bytes, dtFree);
  return {bytes, bytes + size};
}

}  // namespace

TileKey TileKey::At(const Vec3& point) {
  // Rounded down, not toward zero: x = -0.5 belongs to tile -1, and x = 8 to tile 1.
  return {TruncateToInt(std::floor(point.x / kTileSize)),
          TruncateToInt(std::floor(point.z / kTileSize))};
}

// Sends a small sphere from beyond the shape straight at it and works out the height of the point
// of contact. For a box with its centre at 1 and its top at 2, the reach is 2 and the start 3; the
// sphere of radius 0.11 stops after 0.89, so the top is 3 - (0.89 + 0.11) = 2. The same reach
// serves for the bottom, as the shape is taken to be symmetric about its centre.
std::optional<float> HeightInCell(const Shape& shape, const Vec3& point, float side) {
  const float reach = shape.GetBounds().max.y - shape.centre.y + 1;
  const Vec3 start{point.x, shape.centre.y + side * reach, point.z};
  const auto impact = Sweep(Shape::Sphere(start, kProbeRadius), kUp * -side, 2 * reach, shape);
  if (!impact) return std::nullopt;
  return start.y - side * (impact->distance + kProbeRadius * std::abs(impact->normal.y));
}

TileBuilder::TileBuilder(const Settings& settings, float level)
    : settings_(settings), level_(level) {
  for (const float size : {settings.agentRadius, settings.agentHeight, settings.stepHeight}) {
    // Since 8 units are 40 cells, this keeps the border to at most 43.
    if (size < 0 || size > kTileSize) throw Failure("an agent's sizes must be between 0 and 8");
  }
}

Bounds TileBuilder::Range() const {
  // The top is where the head of an agent on the highest allowed ground would be. At level 0 with
  // the default settings the range runs from -8 to 2.1.
  return {{-kWorldReach, level_ - kDepth, -kWorldReach},
          {kWorldReach, level_ + settings_.maxHeight + settings_.agentHeight, kWorldReach}};
}

float TileBuilder::Margin() const {
  return static_cast<float>(BorderInCells(settings_)) * kCellSize;
}

std::vector<unsigned char> TileBuilder::Build(TileKey key,
                                              std::span<const Obstacle> obstacles) const {
  // The margin comes off all three axes, but y is replaced below. With a margin of 1, tile 1 spans
  // x from 7 to 17, which matches 40 + 2 * 5 = 50 cells of 0.2.
  Vec3 min = Vec3(key.x, 0, key.z) * kTileSize - Margin();
  Vec3 max = min + kTileSize + 2 * Margin();
  min.y = Range().min.y;
  max.y = Range().max.y;
  const int cells = kCellsPerTile + 2 * BorderInCells(settings_);

  // False turns off Recast's logging and timers.
  rcContext context(/*state=*/false);
  const auto field = Own(rcAllocHeightfield(), rcFreeHeightField);
  Require(
      rcCreateHeightfield(&context, *field, cells, cells, &min.x, &max.x, kCellSize, kCellHeight));
  for (const Obstacle& obstacle : obstacles) {
    Rasterize(context, obstacle, level_ + settings_.maxHeight, *field);
  }

  const auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
  FindPolygons(context, settings_, *field, *polygons);
  if (polygons->npolys == 0) return {};
  return Pack(key, settings_, *polygons);
}

}  // namespace host::navigation
