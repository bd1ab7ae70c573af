/*
 * Fills tiles with groups and an exit portal, and takes the level down when the player walks into
 * that portal. A tile places each piece around its centre node and makes it a child of itself. The
 * portal is handed the generator as it is placed, and calls back into it on entry.
 */
#include "kit/levelgen/pieces.h"

#include "kit/actors/lumora_mover.h"
#include "kit/levelgen/level_generator.h"

namespace Tindermark::LumoraEngine::LevelGeneration {

void Portal::Describe(host::Fields& fields) {
  fields("_levelGenerator", _levelGenerator);
  fields("_shouldTeleport", _shouldTeleport);
}

void Portal::Initialize(LevelGenerator& blg, bool shouldTeleport) {
  _levelGenerator = blg;
  _shouldTeleport = shouldTeleport;
}

void Portal::OnEntered(host::Node& other) {
  if (!Actors::LumoraMover::IsOn(other)) return;
  if (_shouldTeleport) other.SetPosition(host::kZero);
  // Comes after the move, because a portal placed by a tile belongs to the level that is destroyed
  // here.
  _levelGenerator->DestroyLevel();
}

void Tile::Describe(host::Fields& fields) {
  fields("_spawnRange", _spawnRange);
  fields("_centerPoint", _centerPoint);
  fields("_endPoint", _endPoint);
  fields("_heightOffsetForGroup", _heightOffsetForGroup);
}

void Tile::SpawnGroup(const host::Template<Group>& group) {
  // The range's y is depth, not height: (3, 5) gives -3 to 3 along x and -5 to 5 along z.
  const float x = host::Rng().Range(-_spawnRange.x, _spawnRange.x);
  const float z = host::Rng().Range(-_spawnRange.y, _spawnRange.y);
  const host::Vec3 position = _centerPoint->Position() + host::Vec3(x, _heightOffsetForGroup, z);
  host::Instantiate(group, position, host::Euler(0, 180, 0)).GetNode().SetParent(&GetNode());
}

void Tile::SpawnPortal(const host::Template<Portal>& portal, LevelGenerator& blg) {
  Portal& placed = host::Instantiate(
      portal, _centerPoint->Position() + host::kUp * _heightOffsetForGroup, host::kNoRotation);
  placed.GetNode().SetParent(&GetNode());
  placed.Initialize(blg, /*shouldTeleport=*/true);
}

}  // namespace Tindermark::LumoraEngine::LevelGeneration
