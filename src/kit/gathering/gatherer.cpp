/*
 * Each frame, drops destroyed sources and then either works or rests, depending on whether the
 * inventory is interactable. Sources that enter the trigger wait in _gatherableSources until Work
 * has a tool, and HandOverSources then moves them to it and subscribes to their items. Thrown
 * items reach the inventory through Collect, after a delay.
 */
#include "kit/gathering/gatherer.h"

#include <algorithm>
#include <utility>

namespace Tindermark::LumoraEngine::Gathering {
namespace {

// Lies below any tier meant for use, so that a tool of tier 0 can still win.
constexpr int NO_TIER = -99999;

}  // namespace

void Gatherer::Describe(host::Fields& fields) {
  fields("gatheringToolDefinitionLookup", gatheringToolDefinitionLookup);
  fields("_inventory", _inventory);
  fields("_playerHand", _playerHand);
}

bool Gatherer::TryInstantiateTool(const GatherableSource& gatherableSource) {
  host::Ref<GatheringToolDefinition> best;
  for (const auto& tool : gatheringToolDefinitionLookup->AvailableObjects()) {
    if (tool && tool->CanGather(gatherableSource.GatherableDefinition) &&
        tool->Tier() > (best ? best->Tier() : NO_TIER)) {
      best = tool;
    }
  }
  if (!best) return false;
  _activeGatheringTool = host::Instantiate(best->GatheringToolPrefab(), &*_playerHand);
  return true;
}

void Gatherer::OnEntered(host::Node& other) {
  if (auto* source = other.Find<GatherableSource>()) _gatherableSources.emplace_back(source);
}

void Gatherer::OnExited(host::Node& other) {
  auto* source = other.Find<GatherableSource>();
  if (source == nullptr) return;
  const auto pending = std::ranges::find(_gatherableSources, host::Ref(source));
  if (pending != _gatherableSources.end()) _gatherableSources.erase(pending);
  if (!_activeGatheringTool) return;

  _activeGatheringTool->RemoveGatherable(*source);
  // A source can be listed more than once, so the subscription goes only with its last entry.
  if (!ToolHolds(*source)) source->GatheredItemInstantiated.Remove(*this);
  PutAwayIdleTool();
}

void Gatherer::OnUpdate() {
  _fuse.Run(*this, [this] {
    // Comes first, because Work dereferences the sources without a null check.
    ForgetDestroyedSources();
    if (_inventory->Interactable()) {
      Work();
    } else {
      Rest();
    }
  });
}

void Gatherer::Work() {
  if (!_activeGatheringTool && !_gatherableSources.empty()) {
    // The source that has waited longest picks the tool. If none fits, the next frame tries again.
    TryInstantiateTool(*_gatherableSources.front());
  }
  if (!_activeGatheringTool) return;

  GatheringTool& tool = *_activeGatheringTool;
  tool.SetEnabled(true);
  Starting.Raise(tool);
  // Also true for an empty list, so a new tool rests until HandOverSources below has filled it.
  if (std::ranges::all_of(tool.GatherableSources,
                          [](const auto& source) { return source->Depleted(); })) {
    Rest();
  }
  HandOverSources();
}

void Gatherer::Rest() {
  Stopping.Raise();
  if (_activeGatheringTool) _activeGatheringTool->SetEnabled(false);
}

void Gatherer::ForgetDestroyedSources() {
  std::erase(_gatherableSources, nullptr);
  // PutAwayIdleTool needs a tool, which the first condition ensures.
  if (_activeGatheringTool && std::erase(_activeGatheringTool->GatherableSources, nullptr) > 0) {
    PutAwayIdleTool();
  }
}

void Gatherer::HandOverSources() {
  for (; !_gatherableSources.empty(); _gatherableSources.pop_back()) {
    GatherableSource& source = *_gatherableSources.back();
    // Asked before AddGatherable, after which it would be true for every source. A second
    // subscription would start Collect twice for each throw.
    if (!ToolHolds(source)) {
      source.GatheredItemInstantiated.Add(
          *this, [this](GatherableSource::ThrownItems items) { Start(Collect(std::move(items))); });
    }
    _activeGatheringTool->AddGatherable(source);
  }
}

void Gatherer::PutAwayIdleTool() {
  if (_activeGatheringTool->HasInteractableGatherable()) return;
  host::Destroy(std::exchange(_activeGatheringTool, nullptr)->GetNode());
  Stopping.Raise();
}

bool Gatherer::ToolHolds(GatherableSource& source) const {
  return std::ranges::count(_activeGatheringTool->GatherableSources, host::Ref(source)) > 0;
}

host::Routine Gatherer::Collect(GatherableSource::ThrownItems items) {
  co_await _delayedCollectWait;
  // Takes the whole list at once. If two throws come within the wait, the first routine collects
  // the items of both and the second finds the list empty.
  for (const auto& item : std::exchange(*items, {})) {
    if (item && !item->IsDoomed()) _inventory->Add(*item);
  }
}

}  // namespace Tindermark::LumoraEngine::Gathering
