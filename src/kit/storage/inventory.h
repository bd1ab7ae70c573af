#pragma once

#include "host/host.h"
#include "kit/items/item.h"
#include "kit/items/item_definition.h"
#include "kit/storage/interactor.h"
#include "kit/storage/inventory_parts.h"
#include "kit/storage/row_column_height.h"

namespace Tindermark::LumoraEngine::Storage {

/// Holds items, in a stacked part and a counted part. Where no part is named, the kind's `Visible`
/// flag chooses. An operation that gives false leaves its item empty.
class Inventory final : public host::Component {
 public:
  bool Interactable() const;

  bool IsEmpty() const { return IsVisibleEmpty() && IsInvisibleEmpty(); }
  bool IsFull() const { return IsVisibleFull() && IsInvisibleFull(); }
  bool IsVisibleEmpty() const { return _inventoryVisible.IsEmpty(); }
  bool IsInvisibleEmpty() const { return _inventoryInvisible.IsEmpty(); }
  bool IsVisibleFull() const { return _inventoryVisible.IsFull(); }
  bool IsInvisibleFull() const { return _inventoryInvisible.IsFull(); }

  /// In both parts together.
  int CountOf(host::Ref<Items::ItemDefinition> definition) const;

  /// Finds the newest item of the kind.
  bool Contains(host::Ref<Items::ItemDefinition> definition, host::Ref<Items::Item>& item);
  bool CanAdd(host::Ref<Items::ItemDefinition> definition) { return !PartFor(definition).IsFull(); }

  // These add even to a full part: ask first.
  void Add(Items::Item& item) { AddTo(PartFor(item.Definition()), item); }
  void AddVisible(Items::Item& item) { AddTo(_inventoryVisible, item); }
  void AddInvisible(Items::Item& item) { AddTo(_inventoryInvisible, item); }

  void Remove(Items::Item& item);
  bool TryRemove(host::Ref<Items::ItemDefinition> definition, host::Ref<Items::Item>& item);
  bool TryRemoveLastVisibleItem(host::Ref<Items::Item>& item);
  bool TryRemoveLastInvisibleItem(host::Ref<Items::Item>& item);

  // The random removals raise no event, so registerers and monitors miss them.
  bool TryRemoveRandomVisibleItem(host::Ref<Items::Item>& item);
  bool TryRemoveRandomInvisibleItem(host::Ref<Items::Item>& item);
  bool TryRemoveRandomItem(host::Ref<Items::Item>& item);

  // Items that are already held stay where they are.
  void SetVisibleCapacity(const Interactables::RowColumnHeight& rowColumnHeight);
  void SetInvisibleCapacity(int capacity) { _inventoryInvisible.SetCapacity(capacity); }

  void Describe(host::Fields& fields) override;

  // With the number of items, of all kinds, that are now in the part that changed.
  host::Event<Items::Item&, int> ItemAdded;
  host::Event<Items::Item&, int> ItemRemoved;

 private:
  void OnCreate() override { _interactor = GetNode().Find<Interactables::IInteractor>(); }

  InventoryBase& PartFor(host::Ref<Items::ItemDefinition> definition);
  void AddTo(InventoryBase& part, Items::Item& item);
  bool TryRemoveLast(InventoryBase& part, host::Ref<Items::Item>& item);

  InventoryInvisible _inventoryInvisible;
  InventoryVisible _inventoryVisible;
  host::Ref<Interactables::IInteractor> _interactor;
};

/// Counts what enters and leaves an inventory in each kind's variable.
class InventoryRegisterer final : public host::Component {
 public:
  void Describe(host::Fields& fields) override { fields("_inventory", _inventory); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  host::Ref<Inventory> _inventory;
};

/// Puts an item of the scene into an inventory at the start.
class FeedInventoryOneTime final : public host::Component {
 public:
  void Describe(host::Fields& fields) override {
    fields("_inventory", _inventory);
    fields("_item", _item);
  }

 private:
  void OnStart() override { _inventory->Add(*_item); }

  host::Ref<Inventory> _inventory;
  host::Ref<Items::Item> _item;
};

}  // namespace Tindermark::LumoraEngine::Storage
