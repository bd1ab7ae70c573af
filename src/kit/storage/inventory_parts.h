#pragma once

#include <vector>

#include "host/host.h"
#include "kit/items/item.h"
#include "kit/items/item_definition.h"
#include "kit/storage/row_column_height.h"

namespace Tindermark::LumoraEngine::Storage {

/// One of an inventory's two parts. An operation that gives false leaves its item empty.
class InventoryBase {
 public:
  virtual ~InventoryBase() = default;

  int Count() const { return static_cast<int>(Items.size()); }
  int CountOf(host::Ref<Items::ItemDefinition> definition) const;
  bool IsEmpty() const { return Items.empty(); }
  virtual bool IsFull() const = 0;

  /// Finds the newest item of the kind.
  bool Contains(host::Ref<Items::ItemDefinition> definition, host::Ref<Items::Item>& result) const;

  /// Also when full.
  void Add(Items::Item& p);

  /// Leaves the item active at the top level of the scene.
  void Remove(Items::Item& item);
  bool TryRemoveLast(host::Ref<Items::Item>& item);
  bool TryRemoveRandom(host::Ref<Items::Item>& item);

  virtual void Describe(host::Fields& fields);

  host::Ref<host::Node> StackingPoint;
  float PickUpDuration = 0.3F;                ///< Seconds of an item's jump into this part.
  std::vector<host::Ref<Items::Item>> Items;  ///< The newest last.

 protected:
  /// Takes the item over from whatever was moving it, and jumps it to a point of the stack.
  void PickUp(Items::Item& item, const host::Vec3& localPoint) const;

 private:
  /// Before the item is counted.
  virtual void OnAdding(Items::Item& item) = 0;
  virtual void OnRemoved(Items::Item& /*item*/) {}

  bool TryRemoveAt(std::size_t index, host::Ref<Items::Item>& item);
};

/// Items stand stacked, without gaps.
class InventoryVisible final : public InventoryBase {
 public:
  bool IsFull() const override { return Count() >= _rowColumnHeight.GetCapacity(); }
  void SetCapacity(const Interactables::RowColumnHeight& layout) { _rowColumnHeight = layout; }
  void Describe(host::Fields& fields) override;

 private:
  void OnAdding(Items::Item& item) override;
  void OnRemoved(Items::Item& item) override;

  Interactables::RowColumnHeight _rowColumnHeight;
};

/// Items are only counted: each vanishes as it arrives.
class InventoryInvisible final : public InventoryBase {
 public:
  bool IsFull() const override { return Count() >= _capacity; }
  void SetCapacity(int capacity) { _capacity = capacity; }
  void Describe(host::Fields& fields) override;

 private:
  void OnAdding(Items::Item& item) override;

  int _capacity = 0;
};

}  // namespace Tindermark::LumoraEngine::Storage
