/*
 * Draws the silo panel and one row for each farmer. `SiloUpgrade::Show` presents the silo's own
 * offer, then gives each `FarmerUpgrade` row its index and the shared callback. Purchases are left
 * to the caller's callbacks, which must call `Show` again for the panel to change. `Hide` discards
 * the rows, so the next `Show` builds them afresh.
 */
#include "game/ui/silo_upgrade.h"

#include "game/farming/farm.h"
#include "game/ui/offer.h"

namespace Halvenmoor::Orvallo {

void FarmerUpgrade::Describe(host::Fields& fields) {
  fields("titleText", titleText);
  fields("cropIcon", cropIcon);
  fields("capacityText", capacityText);
  fields("upgradeButton", upgradeButton);
  fields("hireColor", hireColor);
  fields("upgradeColor", upgradeColor);
  fields("upgradeText", upgradeText);
  fields("priceText", priceText);
}

void FarmerUpgrade::UpdateDisplay(int index, const FarmerData& farmer,
                                  const std::function<void(int)>& onFarmerUpgrade) {
  // Level 0 stands for a farmer not yet hired.
  const bool isHired = farmer.Level > 0;
  const int price = farmer.UpgradePrice();
  if (isHired) {
    // The gain is fixed text, so it must be kept in step with what `Capacity()` adds per level.
    const std::string_view gain = price > 0 ? "<color=#3FC36D>(+10)</color>" : "";
    // Counted from 1 for the player only: index 0 reads "Farmer 1", but the callback still
    // receives 0.
    titleText->SetText(host::Format("Farmer {0} (Lv. {1})", index + 1, farmer.Level));
    capacityText->SetText(host::Format("Capacity: {0} {1}", farmer.Capacity(), gain));
  } else {
    titleText->SetText(farmer.Farm->IsReady() ? "No Farmer Hired" : "No Farm Found");
    capacityText->SetText("");
  }
  cropIcon->SetSprite(farmer.Farm->CropData().Icon());

  // `std::bind_front` stores copies of the callback and index, so the button does not depend on
  // the arguments outliving this call.
  ShowOffer(*upgradeButton, *priceText, price, std::bind_front(onFarmerUpgrade, index));
  // Has to follow `ShowOffer`, which would enable the button again for a player with enough coins.
  if (!farmer.Farm->IsReady()) upgradeButton->SetInteractable(false);
  upgradeButton->TargetImage()->SetTint(isHired ? upgradeColor : hireColor);
  upgradeText->SetText(isHired ? "Upgrade" : "Hire");
}

void SiloUpgrade::Describe(host::Fields& fields) {
  fields("titleText", titleText);
  fields("capacityText", capacityText);
  fields("priceText", priceText);
  fields("upgradeButton", upgradeButton);
  fields("farmerUpgradePrefab", farmerUpgradePrefab);
  fields.Method("Hide", &SiloUpgrade::Hide);
}

void SiloUpgrade::Show(int level, int capacity, int upgradePrice, Action onSiloUpgrade,
                       const std::vector<std::shared_ptr<FarmerData>>& farmers,
                       const std::function<void(int)>& onFarmerUpgrade) {
  const std::string_view gain = upgradePrice > 0 ? " <color=#3FC36D>(+100)</color>" : "";
  titleText->SetText(host::Format("Silo (Lv. {0})", level));
  capacityText->SetText(host::Format("Capacity: {0}{1}", capacity, gain));
  ShowOffer(*upgradeButton, *priceText, upgradePrice, std::move(onSiloUpgrade));

  while (farmerUpgrades.size() < farmers.size()) {
    farmerUpgrades.emplace_back(host::Instantiate(farmerUpgradePrefab, &GetNode()));
  }
  for (int i = 0; i < std::ssize(farmerUpgrades); ++i) {
    // Spare rows are hidden and kept for reuse. With three rows and two farmers, row 2 is switched
    // off and `farmers[2]` is not read.
    const bool isUsed = i < std::ssize(farmers);
    farmerUpgrades[i]->GetNode().SetActive(isUsed);
    if (isUsed) farmerUpgrades[i]->UpdateDisplay(i, *farmers[i], onFarmerUpgrade);
  }
  GetNode().SetActive(true);
}

void SiloUpgrade::Hide() {
  for (const auto& row : farmerUpgrades) host::Destroy(row->GetNode());
  // The list must be emptied along with the nodes, or `Show` would reuse destroyed rows.
  farmerUpgrades.clear();
  GetNode().SetActive(false);
}

}  // namespace Halvenmoor::Orvallo
