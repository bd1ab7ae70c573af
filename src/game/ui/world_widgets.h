#pragma once

#include <vector>

#include "game/ui/item_rows.h"
#include "host/graphics/camera.h"

namespace Halvenmoor::Orvallo {

class Merchant;

/// Something on the HUD that stays over a point of the world.
class WorldWidget : public host::Component {
 protected:
  /// To be called after every update, when the camera has moved.
  void Follow(const host::Vec3& worldPoint);

 private:
  host::Ref<host::Camera> mainCamera;
};

/// A stall's price list, over its keeper.
class MerchantInfo final : public WorldWidget {
 public:
  void Describe(host::Fields& fields) override;

  void Initialize(Merchant& merchant);

 private:
  void OnAfterUpdate() override;

  host::Template<ItemPriceInfo> itemPriceInfoPrefab;
  host::Ref<host::Node> itemsParent;

  host::Ref<Merchant> merchant;
};

/// The bubble over an animal whose product is ready.
class ProductInfo final : public WorldWidget {
 public:
  void Describe(host::Fields& fields) override { fields("iconImage", iconImage); }

  /// `offset` is in the animal's frame.
  void Initialize(host::Node& animal, const host::Vec3& offset, host::Ref<host::Sprite> icon);

 private:
  void OnAfterUpdate() override;

  host::Ref<host::Image> iconImage;

  host::Ref<host::Node> animal;
  host::Vec3 offset{0};
};

/// Says that a farmer cannot unload.
class FullMessage final : public WorldWidget {
 public:
  void Initialize(const host::Vec3& displayPosition) { this->displayPosition = displayPosition; }

 private:
  void OnAfterUpdate() override { Follow(displayPosition); }

  host::Vec3 displayPosition{0};
};

/// What a silo holds. It hides itself when it is created, so scene data must leave it active.
class SiloInfo final : public WorldWidget {
 public:
  void Describe(host::Fields& fields) override;

  /// Adds a row for each crop.
  void Show(const host::Vec3& siloPosition, const ItemList& crops, int capacity);

  /// Refills the rows that have a crop, and adds none.
  void UpdateCropInfos(const ItemList& crops, int capacity);

  /// Destroys all of its children, rows or not.
  void Hide();

 private:
  void OnCreate() override { GetNode().SetActive(false); }
  void OnAfterUpdate() override { Follow(displayPosition); }

  host::Vec3 displayOffset{0, 7, 0};
  host::Template<CropInfo> cropInfoPrefab;

  std::vector<host::Ref<CropInfo>> cropInfos;
  host::Vec3 displayPosition{0};
};

}  // namespace Halvenmoor::Orvallo
