/*
 * Sells items one by one: an item is picked from the inventory, thrown to the selling point and
 * turned into income when it lands. The base class does the picking, timing and throwing, and the
 * subclasses decide in Sell how the payment is made and shown. An item leaves the inventory at the
 * throw, so between throw and landing only the jump's callback still tracks it here.
 */
#include "kit/processors/sellers.h"

#include "kit/helpers/tween_helper.h"

namespace Tindermark::LumoraEngine::Processors::Sellers {

void SellerDefinition::Describe(host::Fields& fields) {
  fields("SellableItemDefinitions", SellableItemDefinitions);
  fields("JumpHeight", JumpHeight);
  fields("JumpDuration", JumpDuration);
}

void SellerFloatingImageDefinition::Describe(host::Fields& fields) {
  SellerDefinition::Describe(fields);
  fields("FloatingImageResourceAnimator", FloatingImageResourceAnimator);
}

void SellerFloatingTextDefinition::Describe(host::Fields& fields) {
  SellerDefinition::Describe(fields);
  fields("IncomeResource", IncomeResource);
  fields("FloatingTextResourceAnimator", FloatingTextResourceAnimator);
}

void Seller::Describe(host::Fields& fields) {
  fields("_inventory", _inventory);
  fields("_timer", _timer);
  fields("_sellingPoint", _sellingPoint);
}

void Seller::OnUpdate() {
  _fuse.Run(*this, [this] {
    const host::Ref<Items::Item> item = FindSellable();
    if (!item) return;
    // Reached only with something to sell, so the timer stands still while nothing is sellable.
    // The update that finds it completed sells instead of ticking.
    if (!_timer->IsCompleted()) return _timer->Tick();
    SendOff(*item);
    _timer->SetZero();
  });
}

host::Ref<Items::Item> Seller::FindSellable() const {
  if (_inventory->IsEmpty()) return nullptr;
  host::Ref<Items::Item> item;
  for (const auto& kind : Definition().SellableItemDefinitions) {
    // Stops at the first kind in stock, which makes the list's order the priority. A miss leaves
    // the item empty, so the result is null when no kind matches.
    if (_inventory->Contains(kind, item)) break;
  }
  return item;
}

void Seller::SendOff(Items::Item& item) {
  const host::Vec3 target = _sellingPoint->Position();
  // Removed before the jump, or the next update could pick the same item again.
  _inventory->Remove(item);
  // Ends any movement still running on the node, which would compete with the jump.
  host::tween::Kill(item.GetNode());
  // The jump outlives the seller, or the item would hang in the air.
  const auto land = [seller = host::Ref(this), sold = host::Ref(item)] {
    if (seller) return seller->Land(*sold);
    sold->ReleaseToPool();
  };
  Helpers::TweenHelper::Jump(item.GetNode(), target, Definition().JumpHeight, 1,
                             Definition().JumpDuration, land);
}

// Runs from the jump's callback, outside OnUpdate, and therefore needs its own pass through the
// fuse.
void Seller::Land(Items::Item& item) {
  _fuse.Run(*this, [&] { Sell(item); });
}

void SellerFloatingImage::Describe(host::Fields& fields) {
  Seller::Describe(fields);
  fields("_definition", _definition);
}

void SellerFloatingImage::Sell(Items::Item& item) {
  item.ReleaseToPool();
  // No resource is changed here; the value is handed to the animator.
  _definition->FloatingImageResourceAnimator->Play(
      _camera->WorldToScreen(item.GetNode().Position()), item.Definition()->SellValue);
}

void SellerFloatingText::Describe(host::Fields& fields) {
  Seller::Describe(fields);
  fields("_definition", _definition);
}

void SellerFloatingText::Sell(Items::Item& item) {
  // Read before the item goes back to its pool, and used for both the income and the text.
  const int value = item.Definition()->SellValue;
  item.ReleaseToPool();
  _definition->IncomeResource->Add(value);
  _definition->FloatingTextResourceAnimator->Play(GetNode(), _camera->GetNode(), value);
}

}  // namespace Tindermark::LumoraEngine::Processors::Sellers
