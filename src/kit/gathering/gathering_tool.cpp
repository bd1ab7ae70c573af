/*
 * Holds the data of a tool and the timed hits of the tool in the hand. The gatherer fills
 * GatherableSources and switches the component on and off, while Swing reads damage and interval
 * from the definition and calls TakeHit on each source.
 */
#include "kit/gathering/gathering_tool.h"

#include <algorithm>

namespace Tindermark::LumoraEngine::Gathering {

void GatheringToolDefinition::Describe(host::Fields& fields) {
  fields("DatabaseIndex", _databaseIndex);
  fields("gatheringToolType", gatheringToolType);
  fields("_toolSprite", _toolSprite);
  fields("_gatheringToolPrefab", _gatheringToolPrefab);
  fields("_tier", _tier);
  fields("_baseDamage", _baseDamage);
  fields("_useInterval", _useInterval);
  fields("_gatherables", _gatherables);
}

bool GatheringToolDefinition::CanGather(host::Ref<GatherableDefinition> source) const {
  return std::ranges::count(_gatherables, source) > 0;
}

void GatheringToolDefinition::OnDataCheck() {
  // Swing dereferences the definition, and this is how the prefab gets it.
  if (_gatheringToolPrefab) _gatheringToolPrefab->SetGatheringToolDefinition(this);
}

void GatheringTool::RemoveGatherable(GatherableSource& source) {
  const auto held = std::ranges::find(GatherableSources, host::Ref(source));
  if (held != GatherableSources.end()) GatherableSources.erase(held);
}

void GatheringTool::OnUpdate() {
  _fuse.Run(*this, [this] { Swing(); });
}

void GatheringTool::Swing() {
  const auto& definition = *_gatheringToolDefinition;
  _timer += host::DeltaTime();
  if (_timer < definition.UseInterval()) return;
  // Subtracting keeps the remainder. With an interval of 1, a timer of 1.25 goes on from 0.25, so
  // uneven frames do not slow the average pace.
  _timer -= definition.UseInterval();
  // A copy, since a hit runs listeners that may change the list.
  for (const auto& source : std::vector(GatherableSources)) {
    // An earlier hit in this loop may have destroyed the source.
    if (source) source->TakeHit(definition.BaseDamage());
  }
}

}  // namespace Tindermark::LumoraEngine::Gathering
