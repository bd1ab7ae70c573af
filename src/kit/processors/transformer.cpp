/*
 * Runs a production cycle of collecting, working and producing. Collect takes needed items from
 * the input inventory and counts down _neededResources; once no need is left, _transforming turns
 * on. Transform then ticks its timer, and on completion puts the outputs in the other inventory
 * and refills the needs. Those needs stay at zero while the machine works, which is what keeps
 * Collect from taking items for the next batch too early.
 */
#include "kit/processors/transformer.h"

#include <algorithm>

#include "kit/helpers/tween_helper.h"
#include "kit/storage/lumora_helper.h"

namespace Tindermark::LumoraEngine::Processors::Transformers {
namespace {

constexpr std::size_t USUAL_QUEUE_LENGTH = 6;
constexpr auto KIND = &Items::ItemDefinitionCountPair::ItemDefinition;

}  // namespace

void TransformerRuleset::Validate() const {
  for (const auto& [kind, count] : Inputs) {
    if (!kind) throw host::Failure(host::Format("an input of {} has no kind", Path()));
    // A repeated kind would stall the batch: only its first entry is found and counted down, so
    // the second would stay above zero.
    if (std::ranges::count(Inputs, kind, KIND) > 1) {
      throw host::Failure(host::Format("{} lists {} twice among its inputs", Path(), kind->Name()));
    }
  }
}

void Transformer::Describe(host::Fields& fields) {
  fields("_definition", _definition);
  fields("_inputInventory", _inputInventory);
  fields("_outputInventory", _outputInventory);
  fields("_transformationPoint", _transformationPoint);
  fields("_transformationQueue", _transformationQueue);
  fields("_transformationTimer", _transformationTimer);
  fields("_collectingForTransformationTimer", _collectingForTransformationTimer);
  fields("_usePreTransformationQueue", _usePreTransformationQueue);
  fields("_transformationQueueLayout", _transformationQueueLayout);
}

void Transformer::OnCreate() {
  _fuse.Run(*this, [this] {
    Ruleset().Validate();
    // A working copy, counted down through the batch while the ruleset keeps the full amounts.
    _neededResources = Ruleset().Inputs;
    if (_usePreTransformationQueue) _itemsOnTransformationQueue.reserve(USUAL_QUEUE_LENGTH);
  });
}

void Transformer::OnUpdate() {
  _fuse.Run(*this, [this] {
    // Work comes before collecting, so the update that finishes a batch can already start
    // gathering the next.
    if (_transforming) Transform();
    Collect();
  });
}

void Transformer::Transform() {
  _transformationTimer->Tick();
  if (!_transformationTimer->IsCompleted()) return;
  TryProduceOutput();
  _transformationTimer->SetZero();
  _transforming = false;
}

void Transformer::Collect() {
  if (_inputInventory->IsEmpty()) return;
  for (const auto& [kind, needed] : _neededResources) {
    host::Ref<Items::Item> item;
    // Kinds that are satisfied or out of stock are passed over, and do not move the timer.
    if (needed <= 0 || !_inputInventory->Contains(kind, item)) continue;
    if (_collectingForTransformationTimer->IsCompleted()) {
      _inputInventory->Remove(*item);
      AddToTransformationQueue(*item);
      _collectingForTransformationTimer->SetZero();
    } else {
      _collectingForTransformationTimer->Tick();
    }
  }
}

void Transformer::AddToTransformationQueue(Items::Item& item) {
  host::Node& node = item.GetNode();
  host::tween::Kill(node);
  // Collect offers only kinds from this list, so the search finds an entry. With two needed, the
  // first item leaves 1 and the second leaves 0.
  const int needed = --std::ranges::find(_neededResources, item.Definition(), KIND)->Count;
  if (_usePreTransformationQueue) {
    _itemsOnTransformationQueue.emplace_back(item);
    // Taken after the item is added, so the first one gets slot 1.
    const int slot = static_cast<int>(_itemsOnTransformationQueue.size());
    node.SetParent(&*_transformationQueue);
    Helpers::TweenHelper::LocalJumpAndRotate(
        node, Helpers::LumoraHelper::GetPoint(slot, _transformationQueueLayout), host::kZero,
        _definition->JumpHeight, _definition->JumpDuration);
  } else {
    // Without a queue each item vanishes as it is collected, and the loop below finds nothing to
    // do.
    Swallow(item);
  }
  // Raised for the last item too, so listeners see the need reach 0 before work starts.
  ItemAdded.Raise(item.Definition(), needed);
  if (NeedsMore()) return;

  _transforming = true;
  for (const auto& queued : _itemsOnTransformationQueue) Swallow(*queued);
  _itemsOnTransformationQueue.clear();
}

void Transformer::Swallow(Items::Item& item) const {
  Helpers::ItemUtil::JumpToDisappearIntoPool(item, _transformationPoint->Position(),
                                             _definition->JumpHeight, 1, _definition->JumpDuration);
}

void Transformer::TryProduceOutput() {
  if (NeedsMore()) return;
  for (const auto& [kind, count] : Ruleset().Outputs) {
    for (int made = 0; made < count; ++made) {
      Items::Item& item = kind->Pool->Get();
      item.GetNode().SetPosition(GetNode().Position());
      _outputInventory->AddVisible(item);
    }
  }
  // Refilled before the event, so a listener finds the machine ready for its next batch.
  _neededResources = Ruleset().Inputs;
  ItemProduced.Raise();
}

bool Transformer::NeedsMore() const {
  return std::ranges::any_of(_neededResources, [](const auto& need) { return need.Count > 0; });
}

}  // namespace Tindermark::LumoraEngine::Processors::Transformers
