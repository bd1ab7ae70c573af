/*
 * Keeps HUD widgets over points of the world and fills the merchant, product and silo displays. A
 * widget is first given its subject or position, then calls Follow after each update to turn that
 * world point into a place on the screen. The silo's list goes through Show, UpdateCropInfos and
 * Hide, which share its row references.
 */
#include "game/ui/world_widgets.h"

#include <algorithm>

#include "game/economy/merchant.h"

namespace Halvenmoor::Orvallo {

void WorldWidget::Follow(const host::Vec3& worldPoint) {
  // The lookup is repeated on later calls until a camera is found; until then the widget stays
  // where it is.
  if (!mainCamera) mainCamera = host::MainCamera();
  if (mainCamera) GetNode().SetPosition(mainCamera->WorldToScreen(worldPoint));
}

void MerchantInfo::Describe(host::Fields& fields) {
  fields("itemPriceInfoPrefab", itemPriceInfoPrefab);
  fields("itemsParent", itemsParent);
}

void MerchantInfo::Initialize(Merchant& merchant) {
  for (const auto& item : merchant.Items()) {
    host::Instantiate(itemPriceInfoPrefab, &*itemsParent).Initialize(*item);
  }
  this->merchant = merchant;
}

void MerchantInfo::OnAfterUpdate() {
  if (merchant) Follow(merchant->GetNode().ToWorld(merchant->DisplayOffset()));
}

void ProductInfo::Initialize(host::Node& animal, const host::Vec3& offset,
                             host::Ref<host::Sprite> icon) {
  this->animal = animal;
  this->offset = offset;
  iconImage->SetSprite(icon);
}

void ProductInfo::OnAfterUpdate() {
  if (animal) Follow(animal->ToWorld(offset));
}

void SiloInfo::Describe(host::Fields& fields) {
  fields("displayOffset", displayOffset);
  fields("cropInfoPrefab", cropInfoPrefab);
}

void SiloInfo::Show(const host::Vec3& siloPosition, const ItemList& crops, int capacity) {
  displayPosition = siloPosition + displayOffset;
  // Rows are appended, so a second Show needs a Hide before it, or each crop gets another row.
  for (const auto& crop : crops) {
    cropInfos.emplace_back(host::Instantiate(cropInfoPrefab, &GetNode()));
    cropInfos.back()->UpdateInfo(*crop, capacity);
  }
  GetNode().SetActive(true);
}

void SiloInfo::UpdateCropInfos(const ItemList& crops, int capacity) {
  // Rows and crops pair by position, so the caller must keep the order it gave to Show.
  for (std::size_t i = 0; i < std::min(cropInfos.size(), crops.size()); ++i) {
    cropInfos[i]->UpdateInfo(*crops[i], capacity);
  }
}

void SiloInfo::Hide() {
  for (const auto& child : GetNode().Children()) host::Destroy(*child);
  cropInfos.clear();
  GetNode().SetActive(false);
}

}  // namespace Halvenmoor::Orvallo
