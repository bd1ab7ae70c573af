/*
 * Opens the upgrade panel and switches on a camera while the player is in the trigger, and works
 * out what an animal's next level costs.
 */
#include "game/animals/barn.h"

#include "game/economy/prices.h"
#include "game/ui/ui_manager.h"
#include "game/world/island_manager.h"
#include "game/world/tags.h"

namespace Halvenmoor::Orvallo {

void Barn::Describe(host::Fields& fields) {
  fields("maxLevel", maxLevel);
  fields("basePrice", basePrice);
  fields("priceFactor", priceFactor);
  fields("virtualCamera", virtualCamera);
}

void Barn::Animate(bool instant, Action onFinished) {
  PopIn(GetNode(), instant, std::move(onFinished));
}

int Barn::CalculateUpgradePrice(Animal::Type animalType) const {
  // This is the level the kind has now: at 0, the price is that of level 1.
  const int level = IslandManager::Instance()->AnimalLevels().at(Animal::IndexOf(animalType));
  return RoundedPrice(basePrice, priceFactor, level);
}

void Barn::OnEntered(host::Node& other) {
  if (!other.HasTag(PlayerTag)) return;
  UIManager::Instance()->AnimalUpgrade().Show(*this);
  virtualCamera->GetNode().SetActive(true);
}

void Barn::OnExited(host::Node& other) {
  // Without this test, another node that leaves would close the panel on a player who is still
  // inside.
  if (!other.HasTag(PlayerTag)) return;
  UIManager::Instance()->AnimalUpgrade().Hide();
  virtualCamera->GetNode().SetActive(false);
}

}  // namespace Halvenmoor::Orvallo
