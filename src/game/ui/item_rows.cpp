/*
 * Fills the small rows that show an item's amount, its price or its share of a silo. They share
 * `ShowIcon`, which copes with missing data or a missing icon.
 */
#include "game/ui/item_rows.h"

#include "game/world/extensions.h"

namespace Halvenmoor::Orvallo {
namespace {

void ShowIcon(host::Image& image, const ItemData* item) {
  image.SetSprite(item != nullptr ? item->Icon() : nullptr);

  // Without a sprite it would be drawn as a plain square.
  image.SetEnabled(static_cast<bool>(image.GetSprite()));
}

}  // namespace

void ItemInfo::Describe(host::Fields& fields) {
  fields("icon", icon);
  fields("amount", amount);
}

void ItemInfo::UpdateInfo(const Item& item) {
  // The icon comes from `Init`, not from `item`, so `Init` has to run first for the row to have
  // one.
  ShowIcon(*icon, data.Get());
  amount->SetText(NumericExtensions::ToAbbreviatedString(item.Amount));
}

void ItemPriceInfo::Describe(host::Fields& fields) {
  fields("iconImage", iconImage);
  fields("priceText", priceText);
}

void ItemPriceInfo::Initialize(const ItemData& itemData) {
  ShowIcon(*iconImage, &itemData);
  priceText->SetText(NumericExtensions::ToAbbreviatedString(itemData.Price()));
}

void CropInfo::Describe(host::Fields& fields) {
  fields("iconImage", iconImage);
  fields("countFill", countFill);
  fields("countText", countText);
}

void CropInfo::UpdateInfo(const Item& crop, int capacity) {
  ShowIcon(*iconImage, crop.Data().Get());
  const auto amount = static_cast<float>(crop.Amount);
  // Converted to float so that 25 of 100 gives 0.25 rather than 0. A capacity of 0 leaves the bar
  // empty instead of dividing by it.
  countFill->SetFill(capacity > 0 ? amount / static_cast<float>(capacity) : 0);
  countText->SetText(host::Format("{0}/{1}", crop.Amount, capacity));
}

}  // namespace Halvenmoor::Orvallo
