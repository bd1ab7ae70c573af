#pragma once

#include "host/host.h"

namespace Tindermark::LumoraEngine::LevelGeneration {

class LevelGenerator;

/// Marks the root of a template that fills a tile.
class Group final : public host::Component {};

/// A way out of a generated level: the level goes when the player walks in.
class Portal final : public host::Component {
 public:
  /// With `shouldTeleport` it also sends the player to the world's origin.
  void Initialize(LevelGenerator& blg, bool shouldTeleport);
  void Describe(host::Fields& fields) override;

 private:
  void OnEntered(host::Node& other) override;

  host::Ref<LevelGenerator> _levelGenerator;
  bool _shouldTeleport = false;
};

/// One stretch of a level. What is placed on it becomes its child.
class Tile final : public host::Component {
 public:
  /// Where the next tile starts.
  host::Node& GetEndPoint() const { return *_endPoint; }

  void SpawnGroup(const host::Template<Group>& group);
  void SpawnPortal(const host::Template<Portal>& portal, LevelGenerator& blg);

  void Describe(host::Fields& fields) override;

 private:
  host::Vec2 _spawnRange{0};  ///< How far from the centre a group may stand, along x and z.
  host::Ref<host::Node> _centerPoint;
  host::Ref<host::Node> _endPoint;
  float _heightOffsetForGroup = 0;
};

}  // namespace Tindermark::LumoraEngine::LevelGeneration
