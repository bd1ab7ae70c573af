#pragma once

#include <vector>

#include "host/host.h"
#include "kit/helpers/fuse.h"
#include "kit/interactables/timer.h"
#include "kit/items/item.h"
#include "kit/items/item_definition.h"
#include "kit/storage/inventory.h"
#include "kit/storage/row_column_height.h"

namespace Tindermark::LumoraEngine::Processors::Transformers {

/// What one batch takes and gives.
class TransformerRuleset final : public host::Asset {
 public:
  /// Throws when a kind is missing, or is among the inputs twice.
  void Validate() const;
  void Describe(host::Fields& fields) override {
    fields("Inputs", Inputs);
    fields("Outputs", Outputs);
  }

  std::vector<Items::ItemDefinitionCountPair> Inputs;
  std::vector<Items::ItemDefinitionCountPair> Outputs;

 private:
  void OnDataCheck() override { Validate(); }
};

class TransformerDefinition final : public host::Asset {
 public:
  void Describe(host::Fields& fields) override {
    fields("Ruleset", Ruleset);
    fields("JumpHeight", JumpHeight);
    fields("JumpDuration", JumpDuration);
  }

  host::Ref<TransformerRuleset> Ruleset;
  float JumpHeight = 0;
  float JumpDuration = 0;
};

/// A machine: it gathers a batch from one inventory, works for a time, and stacks the products in
/// another, however full that is.
class Transformer final : public host::Component {
 public:
  const TransformerRuleset& Ruleset() const { return *_definition->Ruleset; }
  void Describe(host::Fields& fields) override;

  /// With how many more of that kind the batch needs.
  host::Event<host::Ref<Items::ItemDefinition>, int> ItemAdded;
  host::Event<> ItemProduced;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void Transform();
  void Collect();
  void AddToTransformationQueue(Items::Item& item);
  void Swallow(Items::Item& item) const;
  void TryProduceOutput();
  bool NeedsMore() const;

  host::Ref<TransformerDefinition> _definition;
  host::Ref<Storage::Inventory> _inputInventory;
  host::Ref<Storage::Inventory> _outputInventory;
  host::Ref<host::Node> _transformationPoint;  ///< Where the inputs vanish.
  host::Ref<host::Node> _transformationQueue;
  host::Ref<Interactables::Timer> _transformationTimer;
  host::Ref<Interactables::Timer> _collectingForTransformationTimer;
  bool _usePreTransformationQueue = false;  ///< Inputs wait in sight until the batch is complete.
  Interactables::RowColumnHeight _transformationQueueLayout;  ///< Slot 0 stays empty.

  std::vector<Items::ItemDefinitionCountPair> _neededResources;
  std::vector<host::Ref<Items::Item>> _itemsOnTransformationQueue;
  bool _transforming = false;
  Helpers::Fuse _fuse;
};

}  // namespace Tindermark::LumoraEngine::Processors::Transformers
