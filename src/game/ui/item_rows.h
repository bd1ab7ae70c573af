#pragma once

#include "game/items/item.h"
#include "game/items/item_data.h"
#include "host/ui/image.h"
#include "host/ui/label.h"

// An item without data or without an icon gets a row without one.

namespace Halvenmoor::Orvallo {

/// How many the player holds.
class ItemInfo final : public host::Component {
 public:
  void Describe(host::Fields& fields) override;

  void Init(host::Ref<ItemData> data) { this->data = data; }
  void UpdateInfo(const Item& item);

 private:
  host::Ref<host::Image> icon;
  host::Ref<host::Label> amount;

  host::Ref<ItemData> data;
};

/// What a stall pays.
class ItemPriceInfo final : public host::Component {
 public:
  void Describe(host::Fields& fields) override;

  void Initialize(const ItemData& itemData);

 private:
  host::Ref<host::Image> iconImage;
  host::Ref<host::Label> priceText;
};

/// How full a silo is of one crop.
class CropInfo final : public host::Component {
 public:
  void Describe(host::Fields& fields) override;

  void UpdateInfo(const Item& crop, int capacity);

 private:
  host::Ref<host::Image> iconImage;
  host::Ref<host::Image> countFill;
  host::Ref<host::Label> countText;
};

}  // namespace Halvenmoor::Orvallo
