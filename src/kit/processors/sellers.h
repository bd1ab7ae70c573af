/*
 * Declares sellers and the assets that configure them, in matching pairs. Seller reads the shared
 * settings through the virtual Definition, while each subclass holds its own richer definition and
 * uses the extra fields in Sell. A new way of paying needs both a definition and a seller that
 * overrides these two methods.
 */
#pragma once

#include <vector>

#include "host/graphics/camera.h"
#include "host/host.h"
#include "kit/data/variables.h"
#include "kit/economy/resource_animators.h"
#include "kit/helpers/fuse.h"
#include "kit/interactables/timer.h"
#include "kit/items/item.h"
#include "kit/items/item_definition.h"
#include "kit/storage/inventory.h"

namespace Tindermark::LumoraEngine::Processors::Sellers {

// The settings that selling needs however the payment is shown; subclasses add what their display
// needs.
class SellerDefinition : public host::Asset {
 public:
  void Describe(host::Fields& fields) override;

  /// The preferred kind first.
  std::vector<host::Ref<Items::ItemDefinition>> SellableItemDefinitions;

  // Both are passed to the jump towards the selling point.
  float JumpHeight = 0;
  float JumpDuration = 0;
};

class SellerFloatingImageDefinition final : public SellerDefinition {
 public:
  void Describe(host::Fields& fields) override;

  host::Ref<Economy::FloatingImageResourceAnimator> FloatingImageResourceAnimator;
};

class SellerFloatingTextDefinition final : public SellerDefinition {
 public:
  void Describe(host::Fields& fields) override;

  // Receives the item's SellValue at each sale.
  host::Ref<Data::Variables::IntVariable> IncomeResource;
  host::Ref<Economy::FloatingTextResourceAnimator> FloatingTextResourceAnimator;
};

/// In each interval, jumps one item from its inventory to the selling point. It is paid for when it
/// lands.
class Seller : public host::Component {
 public:
  // Called when the item has landed and is already out of the inventory. The implementation has to
  // release it to its pool, as nothing does so afterwards.
  virtual void Sell(Items::Item& item) = 0;
  void Describe(host::Fields& fields) override;

 protected:
  host::Ref<host::Camera> _camera;

 private:
  // Used in each search for an item and in each throw, so the subclass's definition has to be set
  // before updates begin.
  virtual const SellerDefinition& Definition() const = 0;

  // The camera is looked up once and kept. A subclass with its own OnCreate would replace this one
  // and have to set the camera itself.
  void OnCreate() override { _camera = host::MainCamera(); }
  void OnUpdate() override;
  host::Ref<Items::Item> FindSellable() const;
  void SendOff(Items::Item& item);
  void Land(Items::Item& item);

  host::Ref<Storage::Inventory> _inventory;
  host::Ref<Interactables::Timer> _timer;
  host::Ref<host::Node> _sellingPoint;
  Helpers::Fuse _fuse;
};

/// Pays with a coin that flies across the screen.
class SellerFloatingImage final : public Seller {
 public:
  void Sell(Items::Item& item) override;
  void Describe(host::Fields& fields) override;

 private:
  const SellerDefinition& Definition() const override { return *_definition; }

  host::Ref<SellerFloatingImageDefinition> _definition;
};

/// Pays at once, and floats the amount above itself.
class SellerFloatingText final : public Seller {
 public:
  void Sell(Items::Item& item) override;
  void Describe(host::Fields& fields) override;

 private:
  const SellerDefinition& Definition() const override { return *_definition; }

  host::Ref<SellerFloatingTextDefinition> _definition;
};

}  // namespace Tindermark::LumoraEngine::Processors::Sellers
