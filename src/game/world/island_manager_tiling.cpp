/*
 * Works out which ground and road mesh fits a grid position from what lies next to it. NextTo
 * gives a neighbour's position, the lookups compare it with the islands' positions, and the two
 * index methods pack the answers into a bit mask. For ground, the mask is cleaned of loose corners
 * and mapped to a tile number; for roads, the mask is the index itself.
 */
#include <algorithm>
#include <array>

#include "game/world/island_manager.h"

namespace Halvenmoor::Orvallo {
namespace {

using Direction = IslandManager::Direction;
using enum IslandManager::Direction;

// Wide enough that the product with islandSize in NextTo does not overflow before the sum is
// clamped.
struct Offset {
  long long x;
  long long z;
};

/// By `Direction`.
constexpr std::array<Offset, 8> directionOffsets{
    {{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

constexpr std::array allDirections{NorthWest, North,     NorthEast, West,
                                   East,      SouthWest, South,     SouthEast};
// Must follow the order of Sides, because the results are copied over by place.
constexpr Sides<Direction> cardinalDirections{North, West, East, South};
constexpr Sides<Direction> roadDirections = cardinalDirections;

/// A neighbour mask has one bit for each direction.
constexpr int Bit(Direction direction) { return 1 << static_cast<int>(direction); }

/// A diagonal neighbour shapes a tile only when both sides next to it are land too.
constexpr int WithoutLooseCorners(int mask) {
  const auto dropUnless = [&](Direction corner, Direction side, Direction otherSide) {
    // Only corners are cleared and only sides are tested, so the order of the calls below does not
    // matter. NorthWest, North and NorthEast give 1 + 2 + 4 = 7; without West and East, just
    // North's 2 is left.
    if ((mask & Bit(side)) == 0 || (mask & Bit(otherSide)) == 0) mask &= ~Bit(corner);
  };
  dropUnless(NorthWest, North, West);
  dropUnless(NorthEast, North, East);
  dropUnless(SouthWest, South, West);
  dropUnless(SouthEast, South, East);
  return mask;
}

/// From a mask to its ground mesh. Those that can occur are numbered in ascending order from 1,
/// with the lone island last.
constexpr auto tileIndexMap = [] {
  std::array<int, 256> indices{};
  int next = 1;
  for (int mask = 1; mask < std::ssize(indices); ++mask) {
    // Masks 2, 8, 10, 11 and 16 get the numbers 1 to 5. Number 0 is left out, since LayOut uses it
    // for bridges.
    indices[mask] = WithoutLooseCorners(mask) == mask ? next++ : -1;
  }
  indices[0] = next;
  return indices;
}();

}  // namespace

host::Vec3Int IslandManager::NextTo(const host::Vec3Int& position, Direction direction) const {
  const auto [x, z] = directionOffsets[static_cast<std::size_t>(direction)];
  return {host::SaturatingAdd(position.x, x * islandSize), position.y,
          host::SaturatingAdd(position.z, z * islandSize)};
}

IslandManager::Neighbour IslandManager::IsIslandAtPosition(const host::Vec3Int& position) const {
  for (const auto& island : islands) {
    if (island->IsUnlocked && island->GetPosition() == position) return {true, island->IsBridge};
  }
  return {};
}

std::vector<IslandManager::Neighbour> IslandManager::CheckIslands(const host::Vec3Int& position,
                                                                  bool cardinalOnly) const {
  using Directions = std::span<const Direction>;
  const auto directions = cardinalOnly ? Directions(cardinalDirections) : Directions(allDirections);
  std::vector<Neighbour> neighbours;
  for (const Direction direction : directions) {
    neighbours.push_back(IsIslandAtPosition(NextTo(position, direction)));
  }
  return neighbours;
}

int IslandManager::GetIslandTileIndex(const host::Vec3Int& position) const {
  const std::vector<Neighbour> neighbours = CheckIslands(position, /*cardinalOnly=*/false);
  int mask = 0;
  for (std::size_t i = 0; i < neighbours.size(); ++i) {
    // A bridge does not count as land here, though it does open the wall in UpdateIslands. Land to
    // the north, west and northwest gives 2 + 8 + 1 = 11, which is tile 4.
    if (neighbours[i].present && !neighbours[i].bridge) mask |= Bit(allDirections[i]);
  }
  return tileIndexMap[WithoutLooseCorners(mask)];
}

bool IslandManager::IsRoadAtPosition(const host::Vec3Int& position,
                                     const Islands* editModeIslands) const {
  const bool editMode = editModeIslands != nullptr;
  return std::ranges::any_of(editMode ? *editModeIslands : islands, [&](const auto& island) {
    return island->HasRoad && (editMode || island->IsUnlocked) && island->GetPosition() == position;
  });
}

Sides<bool> IslandManager::CheckRoads(const host::Vec3Int& position,
                                      const Islands* editModeIslands) const {
  Sides<bool> roads{};
  std::ranges::transform(roadDirections, roads.begin(), [&](Direction direction) {
    return IsRoadAtPosition(NextTo(position, direction), editModeIslands);
  });
  return roads;
}

int IslandManager::GetRoadTileIndex(const host::Vec3Int& position) const {
  const Sides<bool> roads = CheckRoads(position);
  int mask = 0;
  for (std::size_t side = 0; side < roads.size(); ++side) {
    // Roads to the north and south set bits 0 and 3, so the index is 1 + 8 = 9.
    if (roads[side]) mask |= 1 << side;
  }
  return mask;
}

}  // namespace Halvenmoor::Orvallo
