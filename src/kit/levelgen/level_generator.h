#pragma once

#include <vector>

#include "host/host.h"
#include "kit/helpers/fuse.h"
#include "kit/levelgen/pieces.h"

namespace Tindermark::LumoraEngine::LevelGeneration {

/// Groups to choose from at random.
struct SpawnableGroup {
  void Describe(host::Fields& fields) { fields("Group", Group); }

  std::vector<host::Template<LevelGeneration::Group>> Group;
};

/// A kind of level. Drawing from an empty list of groups throws.
class LevelGeneratorDefinition final : public host::Asset {
 public:
  /// The highest difficulty.
  int MaxLevel() const { return static_cast<int>(_spawnableGroups.size()) - 1; }

  /// Empty when there is no such difficulty.
  host::Template<Group> GetGroup(int difficulty) const;

  /// Of a difficulty below the highest, unless there is only one.
  host::Template<Group> GetRandomGroup(int& randomizedValue) const;
  host::Template<Group> GetLevelEndGroup() const { return Draw(levelEndGroup); }
  const host::Template<Tile>& GetTile() const { return _tile; }

  void Describe(host::Fields& fields) override;

 private:
  void OnDataCheck() override;
  host::Template<Group> Draw(const SpawnableGroup& groups) const;

  std::vector<SpawnableGroup> _spawnableGroups;  ///< By difficulty.
  SpawnableGroup levelEndGroup;
  host::Template<Tile> _tile;
};

/// Builds one level at a time: an empty tile, `tileLength` tiles with groups, one with the closing
/// group and one with the portal home.
class LevelGenerator final : public host::Asset {
 public:
  /// `difficulty` is a budget that the groups use up; `backPortalPoint` is relative to the start.
  /// The entrance is hidden for as long as the level stands. On bad data it throws, and leaves no
  /// part of the level behind.
  void Generate(int level, int difficulty, int tileLength, const host::Vec3& tileStartingPoint,
                const host::Vec3& backPortalPoint, host::Node& levelEntrance);
  void DestroyLevel();

  void Describe(host::Fields& fields) override;

 private:
  void LayTiles(const LevelGeneratorDefinition& definition, long long budget, int tileLength,
                const host::Vec3& start);

  std::vector<host::Ref<LevelGeneratorDefinition>> _data;
  host::Template<Portal> _townPortal;
  host::Ref<host::Node> _levelEntrance;
  std::vector<host::Ref<host::Node>> _instantiatedLevel;
};

/// The entrance: its level is built when the player walks in.
class LevelGenerationTrigger final : public host::Component {
 public:
  void SpawnLevel();
  void Describe(host::Fields& fields) override;

 private:
  void OnEntered(host::Node& other) override;

  host::Ref<LevelGenerator> _levelGenerator;
  host::Ref<host::Node> _levelStartingPoint;
  host::Vec3 _backPortalSpawnPoint{0};  ///< From the starting point.
  int _level = 0;                       ///< An index into the generator's kinds of level.
  int _difficulty = 0;
  int _tileLength = 0;
  Helpers::Fuse _fuse;
};

}  // namespace Tindermark::LumoraEngine::LevelGeneration
