/*
 * Keeps items in a vector and moves their scene nodes to match it. The base class owns adding and
 * removing, and calls OnAdding and OnRemoved so that each kind of part decides what is seen. The
 * visible part derives a slot's position from the item's place in the vector; the invisible part
 * sends items to the stacking point and shrinks them. Each TryRemove method ends in Remove, so the
 * vector and the nodes change along one path.
 */
#include "kit/storage/inventory_parts.h"

#include <algorithm>

#include "kit/helpers/tween_helper.h"
#include "kit/storage/lumora_helper.h"

namespace Tindermark::LumoraEngine::Storage {
namespace {

constexpr float PICK_UP_JUMP_POWER = 2;
constexpr float SLIDE_DURATION = 0.1F;

}  // namespace

void InventoryBase::Describe(host::Fields& fields) {
  fields("StackingPoint", StackingPoint);
  fields("PickUpDuration", PickUpDuration);
}

int InventoryBase::CountOf(host::Ref<Items::ItemDefinition> definition) const {
  return static_cast<int>(std::ranges::count_if(
      Items, [&](const auto& item) { return item->Definition() == definition; }));
}

bool InventoryBase::Contains(host::Ref<Items::ItemDefinition> definition,
                             host::Ref<Items::Item>& result) const {
  // Searches from the back, because Add appends there.
  const auto newest = std::find_if(Items.rbegin(), Items.rend(), [&](const auto& item) {
    return item->Definition() == definition;
  });
  result = newest != Items.rend() ? *newest : nullptr;
  return newest != Items.rend();
}

void InventoryBase::Add(Items::Item& p) {
  // Must run before the append: the visible part takes Count() as the new item's slot. With 3
  // items held, slots 0 to 2 are taken and the newcomer gets slot 3.
  OnAdding(p);
  Items.emplace_back(p);
}

void InventoryBase::Remove(Items::Item& item) {
  // Erases at most one entry. An item that is not held here is still detached, activated and
  // passed to OnRemoved.
  const auto held = std::ranges::find(Items, host::Ref<Items::Item>(item));
  if (held != Items.end()) Items.erase(held);
  item.GetNode().SetParent(nullptr);
  item.GetNode().SetActive(true);
  OnRemoved(item);
}

bool InventoryBase::TryRemoveLast(host::Ref<Items::Item>& item) {
  // On an empty part the subtraction wraps to the largest size_t, but TryRemoveAt returns before
  // it uses the index.
  return TryRemoveAt(Items.size() - 1, item);
}

bool InventoryBase::TryRemoveRandom(host::Ref<Items::Item>& item) {
  return TryRemoveAt(host::Rng().Index(Items.size()), item);
}

bool InventoryBase::TryRemoveAt(std::size_t index, host::Ref<Items::Item>& item) {
  item = nullptr;
  if (IsEmpty()) return false;
  // Taken before the erase, so the caller still has a reference to the item once the vector has
  // dropped its own.
  item = Items[index];
  Remove(*item);
  return true;
}

void InventoryBase::PickUp(Items::Item& item, const host::Vec3& localPoint) const {
  host::Node& node = item.GetNode();
  host::tween::Kill(node);
  node.SetParent(&*StackingPoint);
  Helpers::TweenHelper::LocalJumpAndRotate(node, localPoint, host::kZero, PICK_UP_JUMP_POWER,
                                           PickUpDuration);
}

void InventoryVisible::Describe(host::Fields& fields) {
  InventoryBase::Describe(fields);
  fields("_rowColumnHeight", _rowColumnHeight);
}

void InventoryVisible::OnAdding(Items::Item& item) {
  PickUp(item, Helpers::LumoraHelper::GetPoint(Count(), _rowColumnHeight));
}

void InventoryVisible::OnRemoved(Items::Item& /*item*/) {
  // The erase has already moved later items down by one. When slot 1 of 4 is emptied, the items
  // from slots 2 and 3 slide to 1 and 2.
  for (int slot = 0; slot < Count(); ++slot) {
    host::Node& node = Items[slot]->GetNode();
    // The node may still be jumping to its former slot, and that tween would compete with the
    // slide.
    host::tween::Kill(node);
    Helpers::TweenHelper::LocalMove(node, Helpers::LumoraHelper::GetPoint(slot, _rowColumnHeight),
                                    SLIDE_DURATION);
  }
}

void InventoryInvisible::Describe(host::Fields& fields) {
  InventoryBase::Describe(fields);
  fields("_capacity", _capacity);
}

void InventoryInvisible::OnAdding(Items::Item& item) {
  PickUp(item, host::kZero);
  // Started after PickUp, which kills the tweens on the node, and given the same duration as the
  // jump so that both run together.
  Helpers::TweenHelper::ScaleDownSlowlyInBack(item.GetNode(), PickUpDuration);
}

}  // namespace Tindermark::LumoraEngine::Storage
