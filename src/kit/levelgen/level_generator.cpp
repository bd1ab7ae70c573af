/*
 * Builds a row of tiles with a portal at each end, and takes it down again. A trigger hands its
 * settings to Generate, which removes the previous level, hides the entrance and lets LayTiles
 * spend the difficulty as a budget. The back portal and the tiles are recorded as they are made,
 * so DestroyLevel can clear a finished level or a partial one.
 */
#include "kit/levelgen/level_generator.h"

#include <utility>

#include "kit/actors/lumora_mover.h"

namespace Tindermark::LumoraEngine::LevelGeneration {

void LevelGeneratorDefinition::Describe(host::Fields& fields) {
  fields("_spawnableGroups", _spawnableGroups);
  fields("levelEndGroup", levelEndGroup);
  fields("_tile", _tile);
}

host::Template<Group> LevelGeneratorDefinition::GetGroup(int difficulty) const {
  // A difficulty is an index into the list. One outside it gives an empty template, while an empty
  // group list throws.
  if (difficulty < 0 || difficulty > MaxLevel()) return {};
  return Draw(_spawnableGroups[difficulty]);
}

host::Template<Group> LevelGeneratorDefinition::GetRandomGroup(int& randomizedValue) const {
  randomizedValue = host::Rng().Range(0, MaxLevel());
  return GetGroup(randomizedValue);
}

void LevelGeneratorDefinition::OnDataCheck() {
  // The results are dropped: Draw is called for its exception, which reports an empty list before
  // a level is built from it.
  for (const SpawnableGroup& groups : _spawnableGroups) Draw(groups);
  Draw(levelEndGroup);
}

host::Template<Group> LevelGeneratorDefinition::Draw(const SpawnableGroup& groups) const {
  if (groups.Group.empty()) {
    throw host::Failure(host::Format("{} has an empty list of groups", Path()));
  }
  return groups.Group[host::Rng().Index(groups.Group.size())];
}

void LevelGenerator::Describe(host::Fields& fields) {
  fields("_data", _data);
  fields("_townPortal", _townPortal);
  fields.Method("DestroyLevel", &LevelGenerator::DestroyLevel);
}

void LevelGenerator::Generate(int level, int difficulty, int tileLength,
                              const host::Vec3& tileStartingPoint,
                              const host::Vec3& backPortalPoint, host::Node& levelEntrance) {
  // This comes before DestroyLevel, so a bad number leaves the present level standing.
  if (level < 0 || level >= std::ssize(_data)) {
    throw host::Failure(host::Format("{} has no level {}", Path(), level));
  }
  // This switches the former entrance back on, so it must run before the new one is hidden: both
  // may be the same node.
  DestroyLevel();
  _levelEntrance = levelEntrance;
  levelEntrance.SetActive(false);
  try {
    Portal& back =
        host::Instantiate(_townPortal, tileStartingPoint + backPortalPoint, host::kNoRotation);
    back.Initialize(*this, /*shouldTeleport=*/false);
    _instantiatedLevel.emplace_back(back.GetNode());
    LayTiles(*_data[level], difficulty, tileLength, tileStartingPoint);
  } catch (const host::Failure&) {
    DestroyLevel();
    throw;
  }
}

void LevelGenerator::DestroyLevel() {
  // Each member is emptied before its content is used, so a nested call does not handle the same
  // entrance or piece twice.
  if (const auto entrance = std::exchange(_levelEntrance, nullptr)) entrance->SetActive(true);
  for (const auto& piece : std::exchange(_instantiatedLevel, {})) {
    if (piece) host::Destroy(*piece);
  }
}

void LevelGenerator::LayTiles(const LevelGeneratorDefinition& definition, long long budget,
                              int tileLength, const host::Vec3& start) {
  Tile* last = nullptr;
  const auto nextTile = [&]() -> Tile& {
    // The end point is read before `last` changes, so each tile starts where the previous one
    // ends.
    last = &host::Instantiate(definition.GetTile(),
                              last != nullptr ? last->GetEndPoint().Position() : start,
                              host::kNoRotation);
    _instantiatedLevel.emplace_back(last->GetNode());
    return *last;
  };

  // Bare tile at the front. With the end group and the portal tile, a tileLength of 5 gives 8
  // tiles.
  nextTile();
  const int hardest = definition.MaxLevel();
  for (long long left = tileLength; left > 0; --left) {
    Tile& tile = nextTile();
    int cost = hardest;
    // The hardest groups are used once the budget covers them on all remaining tiles. With 3
    // tiles, a hardest level of 2 and a budget of 4, 6 > 4 draws at random; a draw of 1 leaves 3,
    // and 4 > 3 draws again; a draw of 0 leaves 3, and 2 <= 3 makes the last tile the hardest.
    tile.SpawnGroup(hardest * left > budget ? definition.GetRandomGroup(cost)
                                            : definition.GetGroup(hardest));
    budget -= cost;
  }
  nextTile().SpawnGroup(definition.GetLevelEndGroup());
  nextTile().SpawnPortal(_townPortal, *this);
}

void LevelGenerationTrigger::Describe(host::Fields& fields) {
  fields("_levelGenerator", _levelGenerator);
  fields("_levelStartingPoint", _levelStartingPoint);
  fields("_backPortalSpawnPoint", _backPortalSpawnPoint);
  fields("_level", _level);
  fields("_difficulty", _difficulty);
  fields("_tileLength", _tileLength);
  fields.Method("SpawnLevel", &LevelGenerationTrigger::SpawnLevel);
}

void LevelGenerationTrigger::SpawnLevel() {
  // The trigger's own node is the entrance, so it is switched off until the level is destroyed.
  _levelGenerator->Generate(_level, _difficulty, _tileLength, _levelStartingPoint->Position(),
                            _backPortalSpawnPoint, GetNode());
}

void LevelGenerationTrigger::OnEntered(host::Node& other) {
  if (Actors::LumoraMover::IsOn(other)) _fuse.Run(*this, [this] { SpawnLevel(); });
}

}  // namespace Tindermark::LumoraEngine::LevelGeneration
