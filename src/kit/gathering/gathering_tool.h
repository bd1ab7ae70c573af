#pragma once

#include <string>
#include <vector>

#include "host/graphics/sprite.h"
#include "host/host.h"
#include "kit/gathering/gatherable_definition.h"
#include "kit/gathering/gatherable_source.h"
#include "kit/helpers/fuse.h"
#include "kit/items/object_database.h"

namespace Tindermark::LumoraEngine::Gathering {

class GatheringTool;

/// A family of tools that are swung alike.
class GatheringToolType final : public host::Asset {
 public:
  int InteractionAnimationId() const { return _interactionAnimationId; }
  void Describe(host::Fields& fields) override {
    fields("TypeName", TypeName);
    fields("_interactionAnimationId", _interactionAnimationId);
  }

  std::string TypeName;

 private:
  int _interactionAnimationId = 0;
};

class GatheringToolDefinition final : public host::Asset, public Data::Database::IDatabaseEntry {
 public:
  int DatabaseIndex() const override { return _databaseIndex; }
  void SetDatabaseIndex(int index) override { _databaseIndex = index; }

  const std::vector<host::Ref<GatherableDefinition>>& GatherableDefinitions() const {
    return _gatherables;
  }
  const host::Template<GatheringTool>& GatheringToolPrefab() const { return _gatheringToolPrefab; }
  int InteractionAnimationId() const { return gatheringToolType->InteractionAnimationId(); }
  int BaseDamage() const { return _baseDamage; }
  int Tier() const { return _tier; }
  float UseInterval() const { return _useInterval; }
  bool CanGather(host::Ref<GatherableDefinition> source) const;

  void Describe(host::Fields& fields) override;

 private:
  void OnDataCheck() override;

  int _databaseIndex = 0;  ///< The database overwrites it as soon as that is loaded.
  host::Ref<GatheringToolType> gatheringToolType;
  host::Ref<host::Sprite> _toolSprite;
  host::Template<GatheringTool> _gatheringToolPrefab;
  int _tier = 0;  ///< Of the tools that fit a source, the highest is used.
  int _baseDamage = 10;
  float _useInterval = 1;  ///< Seconds between hits.
  std::vector<host::Ref<GatherableDefinition>> _gatherables;
};

/// The tool in the hand. While it is enabled it hits all of its sources, once in each interval.
class GatheringTool final : public host::Component {
 public:
  host::Ref<Gathering::GatheringToolDefinition> GatheringToolDefinition() const {
    return _gatheringToolDefinition;
  }
  void SetGatheringToolDefinition(host::Ref<Gathering::GatheringToolDefinition> definition) {
    _gatheringToolDefinition = definition;
  }

  bool HasInteractableGatherable() const { return !GatherableSources.empty(); }
  void AddGatherable(GatherableSource& source) { GatherableSources.emplace_back(source); }

  /// Once, if it was added several times.
  void RemoveGatherable(GatherableSource& source);

  void Describe(host::Fields& fields) override {
    fields("_gatheringToolDefinition", _gatheringToolDefinition);
  }

  std::vector<host::Ref<GatherableSource>> GatherableSources;

 private:
  void OnUpdate() override;
  void Swing();

  host::Ref<Gathering::GatheringToolDefinition> _gatheringToolDefinition;
  float _timer = 0;
  Helpers::Fuse _fuse;
};

}  // namespace Tindermark::LumoraEngine::Gathering
