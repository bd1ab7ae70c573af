/*
 * Borrows pooled nodes for show, places them, and sends them on tweens that hand them back when
 * they end. With no manager or no pool, borrowing gives an empty reference, and the later steps
 * let it pass, so callers need not test for it. Each borrowed node should go back once: the pool
 * would queue a second return as another idle node.
 */
#include "game/items/drops.h"

#include "game/audio/audio_manager.h"
#include "game/items/pool_manager.h"
#include "game/world/extensions.h"

namespace Halvenmoor::Orvallo {
namespace {

/// A hop is two of these.
constexpr float JumpSeconds = 0.5F;

host::Ref<host::Node> Borrow(std::string_view pool, const host::Vec3& position) {
  const auto pools = PoolManager::Instance();
  const host::Ref<host::Node> drop = pools ? pools->SpawnObject(pool) : nullptr;
  if (drop) drop->SetPosition(position);
  return drop;
}

}  // namespace

host::Ref<host::Node> BorrowDrop(const ItemData& item, const host::Vec3& position) {
  // The pool's key is the drop's name, as in RegisterItem. An item without a drop falls back on
  // its id.
  const auto drop = Borrow(item.Drop() ? item.Drop()->Name() : item.ItemId(), position);
  const auto* crop = dynamic_cast<const CropData*>(&item);
  if (drop && crop != nullptr) drop->SetLocalScale(host::Vec3(crop->DropScale()));
  return drop;
}

host::Ref<host::Node> BorrowCoin(const host::Vec3& position) {
  const auto coin = Borrow(Define::ItemIdCoin, position);
  if (coin) PlaySound(AudioID::Coin);
  return coin;
}

void ReturnDrop(host::Ref<host::Node> drop) {
  if (drop) PoolManager::Instance()->ReturnObject(*drop);
}

void ReturnDropAfter(host::Node& drop, host::Tween flight) {
  flight.OnComplete(drop, [&drop] { ReturnDrop(drop); });
}

host::Vec3 ScatterAround(const host::Vec3& centre, float radius) {
  return centre + Vector3Extensions::Flatten(host::Rng().InUnitSphere()) * radius;
}

void HopDrop(host::Ref<host::Node> drop, const host::Vec3& target) {
  if (!drop) return;
  const host::Tween hop = host::tween::Sequence();
  hop.Append(host::tween::Jump(*drop, target, 2, 1, JumpSeconds).Ease(host::Ease::InQuad));
  // It has the same target as the first jump, so the drop only rises and falls on the spot.
  hop.Append(host::tween::Jump(*drop, target, 1, 1, JumpSeconds).Ease(host::Ease::OutBounce));
  ReturnDropAfter(*drop, hop);
}

void HopDrop(host::Ref<host::Node> drop, const host::Vec3& target, host::Object& owner,
             host::Callback<> onDone) {
  HopDrop(drop, target);
  // The wait hangs on the owner and not on the drop, so it also runs without one. 2 * 0.5 matches
  // the length of the hop.
  host::tween::DelayedCall(owner, 2 * JumpSeconds, std::move(onDone));
}

}  // namespace Halvenmoor::Orvallo
