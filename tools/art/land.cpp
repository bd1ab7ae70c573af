#include <algorithm>
#include <array>
#include <string>

#include "studio.h"

namespace art {
namespace {

constexpr float kHalf = 4;       ///< From an island's middle to its side.
constexpr float kInset = 0.35F;  ///< From that side back to the end of the level grass.
constexpr float kRounding = 1;   ///< Of the grass at an outer corner.
constexpr int kCornerSteps = 6;
constexpr float kGrassEdge = kHalf - kInset;

/// From under the sea up to the grass, by distance outward from the end of the level grass.
std::vector<Vertex> ShoreLine() {
  std::vector<Vertex> line = Trace({{2.3F, -1.6F, kSand},
                                    {1.3F, -1.02F, kSand},
                                    {1.05F, -0.86F, kSand},
                                    {0.28F, -0.76F, Darker(kEarth, 0.9F)},
                                    {0.2F, -0.56F, kEarth},
                                    {0.17F, -0.3F, Darker(kGrass, 0.88F)},
                                    {0.28F, -0.27F, Darker(kGrass, 0.94F)},
                                    {0.31F, -0.15F, kGrass},
                                    {0.22F, -0.04F, kGrass},
                                    {0.08F, 0, kGrass},
                                    {0, 0, kGrass}});
  // The shelf melts into the water.
  line.front().color = kShallows;
  line.front().color.a = 0;
  return line;
}

const std::vector<Vertex> kShore = ShoreLine();

struct Stop {
  Vec3 position;
  Vec3 outward;
  float reach = 10;  ///< How far out the shore may go here.
};

/// The shore along the end of the grass, and the grass between it and the island's middle.
Shape Coast(const std::vector<Stop>& stops, std::vector<Vec2> grass) {
  const Shape shore = Sheet(
      static_cast<int>(kShore.size()), static_cast<int>(stops.size()), false,
      [&](int row, int column) {
        const Vertex& point = kShore[static_cast<std::size_t>(row)];
        const Stop& stop = stops[static_cast<std::size_t>(column)];
        return Vertex{stop.position + stop.outward * std::min(point.position.x, stop.reach) +
                          host::kUp * point.position.y,
                      stop.outward * point.normal.x + host::kUp * point.normal.y, point.color};
      });
  std::vector<Vec2> edge;
  edge.reserve(stops.size());
  for (const Stop& stop : stops) edge.emplace_back(stop.position.x, stop.position.z);
  grass.insert(grass.begin() + 2, edge.begin(), edge.end());
  return shore + Patch(grass, kGrass);
}

/// The north-east quarter of a tile, given which of its three neighbours are land.
Shape Quarter(bool north, bool east, bool northEast) {
  if (north && east && northEast) {
    return Patch({{0, 0}, {0, kHalf}, {kHalf, kHalf}, {kHalf, 0}}, kGrass);
  }
  const std::vector<Vec2> grass{
      {0, 0}, {0, north ? kHalf : kGrassEdge}, {east ? kHalf : kGrassEdge, 0}};
  if (north != east) {
    const Shape straight =
        Coast({{{0, 0, kGrassEdge}, host::kForward}, {{kHalf, 0, kGrassEdge}, host::kForward}},
              {{0, 0}, {0, kGrassEdge}, {kHalf, 0}});
    return east ? straight : straight.Scaled({-1, 1, 1}).Turned(0, 90, 0);
  }

  std::vector<Stop> stops;
  for (int step = 0; step <= kCornerSteps; ++step) {
    const float degrees = 90.0F * static_cast<float>(step) / kCornerSteps;
    const Vec3 outward = Heading(north ? 90 - degrees : degrees);
    // In a bay the two neighbours' own sands meet, so this shore stops at the tile's corner.
    stops.push_back(
        north ? Stop{Vec3(kHalf, 0, kHalf) - outward * kInset, outward, kInset}
              : Stop{Vec3(1, 0, 1) * (kGrassEdge - kRounding) + outward * kRounding, outward});
  }
  if (!north) {
    stops.insert(stops.begin(), {{0, 0, kGrassEdge}, host::kForward});
    stops.push_back({{kGrassEdge, 0, 0}, host::kRight});
  }
  return Coast(stops, grass);
}

enum Neighbour {
  kNorthWest = 1,
  kNorth = 2,
  kNorthEast = 4,
  kWest = 8,
  kEast = 16,
  kSouthWest = 32,
  kSouth = 64,
  kSouthEast = 128
};

struct Corner {
  int along;
  int across;
  int diagonal;
  Vec3 mirror;
};

const std::vector<Corner> kCorners{{kNorth, kEast, kNorthEast, {1, 1, 1}},
                                   {kNorth, kWest, kNorthWest, {-1, 1, 1}},
                                   {kSouth, kEast, kSouthEast, {1, 1, -1}},
                                   {kSouth, kWest, kSouthWest, {-1, 1, -1}}};

Shape Ground(int mask) {
  Shape tile;
  for (const Corner& corner : kCorners) {
    tile += Quarter((mask & corner.along) != 0, (mask & corner.across) != 0,
                    (mask & corner.diagonal) != 0)
                .Scaled(corner.mirror);
  }
  return tile;
}

/// A diagonal neighbour counts only between two direct ones.
bool IsTileMask(int mask) {
  return std::ranges::all_of(kCorners, [&](const Corner& corner) {
    return (mask & corner.diagonal) == 0 ||
           ((mask & corner.along) != 0 && (mask & corner.across) != 0);
  });
}

/// Runs north and south, and reaches onto the grass at both ends.
Shape Bridge() {
  Shape deck;
  for (int plank = -7; plank <= 7; ++plank) {
    deck += Box({2.9F, 0.16F, 0.55F}, plank % 2 == 0 ? kLightWood : Darker(kLightWood, 0.93F))
                .Turned(0, static_cast<float>(plank * 7 % 3), 0)
                .At(0, -0.05F, 0.6F * static_cast<float>(plank));
  }
  const Shape side = Drum(0.16F, 1.7F, kDarkWood, 8).At(0, -1.7F, 0).Row(4, {0, 0, 2.6F}) +
                     Box({0.2F, 0.24F, 8.2F}, kDarkWood).At(-0.2F, -0.25F, 0);
  return deck + side.At(1.45F, 0, 0).Paired();
}

/// Apart from the bridge, so that a close-up on it can do without them.
Shape BridgeRails() {
  const Shape post =
      Drum(0.16F, 0.9F, kDarkWood, 8).At(0, -0.1F, 0) + Ball(0.19F, kCream, 8).At(0, 0.85F, 0);
  const Shape rail = Rod({0, 0.58F, -3.9F}, {0, 0.58F, 3.9F}, 0.07F, kWood);
  return (post.Row(4, {0, 0, 2.6F}) + rail).At(1.45F, 0, 0).Paired();
}

/// Rounds off the grass between a road's north and east arms, which are twice `half` wide.
Shape Fillet(float half, Color color) {
  constexpr float kMiddle = 1.7F;
  std::vector<Vec2> outline{{half, half}};
  for (int step = 0; step <= kCornerSteps; ++step) {
    const Vec3 outward = Heading(90.0F * static_cast<float>(step) / kCornerSteps);
    outline.push_back(kMiddle - Vec2(outward.x, outward.z) * (kMiddle - half));
  }
  return Patch(outline, color);
}

/// Bits: north 1, west 2, east 4, south 8.
Shape Road(int mask) {
  const auto layer = [&](float half, float height, Color color) {
    const Shape arm = Patch({{-half, 0}, {-half, kHalf}, {half, kHalf}, {half, 0}}, color);
    Shape road = Disc(mask == 0 ? half + 0.5F : half, color);
    const auto hasArm = [&](std::size_t turns) {
      return (mask & std::array{1, 4, 8, 2}[turns % 4]) != 0;
    };
    for (std::size_t turns = 0; turns < 4; ++turns) {
      if (!hasArm(turns)) continue;
      const Shape part = hasArm(turns + 1) ? arm + Fillet(half, color) : arm;
      road += part.Turned(0, 90 * static_cast<float>(turns), 0);
    }
    return road.At(0, height, 0);
  };
  return layer(0.88F, 0.012F, Hex(0xDCCB86)) + layer(0.76F, 0.024F, kSand);
}

/// Pale, since the farm tints it.
Shape Soil() {
  return Box({0.97F, 0.12F, 0.97F}, Hex(0xF2F2F2), 0.05F) +
         Rod({-0.34F, 0.04F, 0}, {0.34F, 0.04F, 0}, 0.055F, kSnow, 4).Row(3, {0, 0, 0.29F});
}

}  // namespace

void MakeLand(const Studio& studio) {
  // The bridge, the shores by ascending neighbour mask, and last the island that stands alone.
  Model ground{.parts = {{"0", Bridge()}}};
  for (int mask = 1; mask <= 256; ++mask) {
    if (IsTileMask(mask % 256)) {
      ground.parts.push_back({std::to_string(ground.parts.size()), Ground(mask % 256)});
    }
  }
  studio.Add("ground", ground);
  studio.Add("bridge_rails", BridgeRails());

  Model roads;
  for (int mask = 0; mask < 16; ++mask) roads.parts.push_back({std::to_string(mask), Road(mask)});
  studio.Add("road", roads);
  studio.Add("soil", Soil());
}

}  // namespace art
