#pragma once

#include <compare>
#include <optional>
#include <span>
#include <vector>

#include "host/navigation/nav_settings.h"
#include "host/physics/shape.h"

namespace host::navigation {

inline constexpr float kCellSize = 0.2F;
inline constexpr int kCellsPerTile = 40;
inline constexpr float kTileSize = kCellSize * kCellsPerTile;

/// A polygon's reference has 22 bits for its tile and its place in that tile.
inline constexpr int kMaxTiles = 1 << 12;
inline constexpr int kMaxPolygonsPerTile = 1 << 10;

struct TileKey {
  /// The tile that holds the point.
  static TileKey At(const Vec3& point);
  auto operator<=>(const TileKey&) const = default;

  int x = 0;
  int z = 0;
};

/// A solid shape that a tile is built from.
struct Obstacle {
  bool operator==(const Obstacle&) const = default;

  physics::Shape shape;
  bool mayBeGround = true;  ///< Its top is walked on where it is low enough.
};

/// Turns solid shapes into tiles of walkable polygons.
class TileBuilder {
 public:
  /// `level` is the height of the surface's node.
  TileBuilder(const Settings& settings, float level);
  bool operator==(const TileBuilder&) const = default;

  /// Shapes outside of this are of no consequence.
  Bounds Range() const;

  /// How far beyond a tile's edge a shape still bears on it.
  float Margin() const;

  /// The tile in Detour's format; empty when nothing in it can be walked on.
  std::vector<unsigned char> Build(TileKey key, std::span<const Obstacle> obstacles) const;

 private:
  Settings settings_;
  float level_;
};

/// The height of the shape's top (`side` 1) or bottom (-1) in the cell around a point, if it
/// reaches into that cell.
std::optional<float> HeightInCell(const physics::Shape& shape, const Vec3& point, float side);

}  // namespace host::navigation
