/*
 * Routes items to a visible or an invisible part and announces the changes. Adding, Remove and the
 * removals of the last item change the part first and raise the event afterwards, so listeners
 * that ask the inventory see the new state. InventoryRegisterer is such a listener, and turns the
 * events into running totals for each kind.
 */
#include "kit/storage/inventory.h"

namespace Tindermark::LumoraEngine::Storage {
namespace {

void Register(const Items::Item& item, int change) {
  // A kind without a variable is simply not counted.
  if (const auto counter = item.Definition()->Variable) counter->Add(change);
}

}  // namespace

void Inventory::Describe(host::Fields& fields) {
  fields("_inventoryInvisible", _inventoryInvisible);
  fields("_inventoryVisible", _inventoryVisible);
  fields.Method("SetInvisibleCapacity", &Inventory::SetInvisibleCapacity);
}

bool Inventory::Interactable() const {
  // With no interactor found on the node, trading is always allowed.
  return _interactor ? _interactor->Interactable()
                     : Interactables::AlwaysEnableInteraction().Interactable();
}

int Inventory::CountOf(host::Ref<Items::ItemDefinition> definition) const {
  // Adds up both parts, because AddVisible and AddInvisible do not look at the kind's flag.
  return _inventoryVisible.CountOf(definition) + _inventoryInvisible.CountOf(definition);
}

bool Inventory::Contains(host::Ref<Items::ItemDefinition> definition,
                         host::Ref<Items::Item>& item) {
  return PartFor(definition).Contains(definition, item);
}

void Inventory::Remove(Items::Item& item) {
  // The part is kept so that the count comes from where the item was: one of five leaves 4,
  // whatever the kinds.
  InventoryBase& part = PartFor(item.Definition());
  part.Remove(item);
  ItemRemoved.Raise(item, part.Count());
}

bool Inventory::TryRemove(host::Ref<Items::ItemDefinition> definition,
                          host::Ref<Items::Item>& item) {
  // Contains also fills in the item, which Remove then takes out.
  if (!Contains(definition, item)) return false;
  Remove(*item);
  return true;
}

bool Inventory::TryRemoveLastVisibleItem(host::Ref<Items::Item>& item) {
  return TryRemoveLast(_inventoryVisible, item);
}

bool Inventory::TryRemoveLastInvisibleItem(host::Ref<Items::Item>& item) {
  return TryRemoveLast(_inventoryInvisible, item);
}

bool Inventory::TryRemoveRandomVisibleItem(host::Ref<Items::Item>& item) {
  return _inventoryVisible.TryRemoveRandom(item);
}

bool Inventory::TryRemoveRandomInvisibleItem(host::Ref<Items::Item>& item) {
  return _inventoryInvisible.TryRemoveRandom(item);
}

bool Inventory::TryRemoveRandomItem(host::Ref<Items::Item>& item) {
  // An empty visible part leads to the invisible one, and the reverse. When both hold items, the
  // part is drawn first and the item second, so sizes carry no weight: nine visible items and one
  // invisible do not make the visible part likelier.
  const bool invisible = IsVisibleEmpty() || (!IsInvisibleEmpty() && host::Rng().Value() > 0.5F);
  return invisible ? TryRemoveRandomInvisibleItem(item) : TryRemoveRandomVisibleItem(item);
}

void Inventory::SetVisibleCapacity(const Interactables::RowColumnHeight& rowColumnHeight) {
  _inventoryVisible.SetCapacity(rowColumnHeight);
}

InventoryBase& Inventory::PartFor(host::Ref<Items::ItemDefinition> definition) {
  if (definition->Visible) return _inventoryVisible;
  return _inventoryInvisible;
}

void Inventory::AddTo(InventoryBase& part, Items::Item& item) {
  part.Add(item);
  ItemAdded.Raise(item, part.Count());
}

bool Inventory::TryRemoveLast(InventoryBase& part, host::Ref<Items::Item>& item) {
  // On failure no event is raised, so listeners hear only of items that really left.
  if (!part.TryRemoveLast(item)) return false;
  ItemRemoved.Raise(*item, part.Count());
  return true;
}

void InventoryRegisterer::OnEnable() {
  // The component is the key under which OnDisable removes the handler; the handler itself uses
  // only the item.
  _inventory->ItemAdded.Add(*this, [](Items::Item& item, int /*count*/) { Register(item, 1); });
  _inventory->ItemRemoved.Add(*this, [](Items::Item& item, int /*count*/) { Register(item, -1); });
}

void InventoryRegisterer::OnDisable() {
  if (!_inventory) return;
  _inventory->ItemAdded.Remove(*this);
  _inventory->ItemRemoved.Remove(*this);
}

}  // namespace Tindermark::LumoraEngine::Storage
