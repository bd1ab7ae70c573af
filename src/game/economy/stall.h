#pragma once

#include <memory>
#include <vector>

#include "foundation/singletons.h"
#include "game/items/inventory.h"
#include "game/items/item_data.h"
#include "game/world/prop.h"

namespace Halvenmoor::Orvallo {

/// Buys what it accepts from the player who stands at it.
class Stall final : public host::Component, public IProp {
 public:
  void Describe(host::Fields& fields) override;

  Orvallo::Location Location() const override { return Location::Stall; }
  void Animate(bool instant, Action onFinished) override;

  const std::vector<host::Ref<ItemData>>& AcceptedItems() const { return acceptedItems; }

  /// Sells one entry after another, until none is left or the time is up.
  host::Routine SellItems(host::Ref<Inventory> inventory);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnEntered(host::Node& other) override;
  void OnExited(host::Node& other) override;

  std::shared_ptr<Item> FirstAccepted(Inventory& inventory) const;
  void AnimateDropItem(host::Ref<host::Node> drop);
  static void AnimateCoin(const host::Vec3& spawnPoint);
  void OnSellItem(const Item& item);
  static void LogFirstTimeSellItem(const Item& item);

  float maxPurchaseTime = 3;  ///< The time limit of a visit's `Drain`.
  host::Ref<host::Node> merchant;
  std::vector<host::Ref<ItemData>> acceptedItems;
};

/// Knows the level's stalls, and tells of their sales.
class StallManager final : public Kestrune::Utils::ManualSingletonMono<StallManager> {
 public:
  void Describe(host::Fields& fields) override { fields("OnStallSellItem", OnStallSellItem); }

  void RegisterStall(host::Ref<Stall> stall);
  void OnSellItem(Stall& stall, const Item& item) const { OnStallSellItem.Raise(stall, item); }

  /// After each step of a sale, with what is left of the entry.
  host::Event<Stall&, const Item&> OnStallSellItem;

 private:
  std::vector<host::Ref<Stall>> _stalls;
};

}  // namespace Halvenmoor::Orvallo
