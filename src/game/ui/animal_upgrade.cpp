/*
 * Draws the animal upgrade panel and carries out its purchases. `OnCreate` must run before `Show`,
 * because it fills `animalTypes`, whose order ties together rows, labels and stored levels. A
 * purchase changes the level list held by `IslandManager`, takes the coins and calls `Show` again.
 */
#include "game/ui/animal_upgrade.h"

#include <algorithm>

#include "game/animals/barn.h"
#include "game/audio/audio_manager.h"
#include "game/economy/prices.h"
#include "game/ui/offer.h"
#include "game/world/island_manager.h"

namespace Halvenmoor::Orvallo {
namespace {

/// Whole seconds that a batch takes at that level.
long long RateAt(Animal::Type type, int level) {
  // The enum's number is itself the base time in seconds. A kind numbered 60 whose saving rounds
  // to 5 takes 55.
  return static_cast<long long>(type) - host::RoundToInt(Animal::SecondsSaved(type, level));
}

}  // namespace

void AnimalUpgrade::Describe(host::Fields& fields) {
  fields("titleTexts", titleTexts);
  fields("rateTexts", rateTexts);
  fields("upgradeButtons", upgradeButtons);
  fields("priceTexts", priceTexts);
  fields.Method("Hide", &AnimalUpgrade::Hide);
}

void AnimalUpgrade::OnCreate() {
  for (const auto& member : host::kMembers<Animal::Type>) animalTypes.push_back(member.first);
  host::Rect& rect = host::Rect::Of(GetNode());
  rect.SetAnchoredPosition({0, rect.AnchoredPosition().y});
  Hide();
}

// Returned by reference, so that a purchase raises the level in the manager itself.
std::vector<int>& AnimalUpgrade::levels() { return IslandManager::Instance()->AnimalLevels(); }

void AnimalUpgrade::Show(Barn& barn) {
  GetNode().SetActive(true);
  const std::size_t rows =
      std::min({titleTexts.size(), rateTexts.size(), upgradeButtons.size(), priceTexts.size()});
  // The shortest list decides, as `FillRow` indexes all four with the same row.
  if (rows < animalTypes.size()) throw host::Failure(Path() + " needs a row for each kind");
  for (std::size_t row = 0; row < animalTypes.size(); ++row) FillRow(row, barn);
}

void AnimalUpgrade::FillRow(std::size_t row, Barn& barn) {
  const Animal::Type type = animalTypes[row];
  const int level = levels()[row];
  const long long rate = RateAt(type, level);
  titleTexts[row]->SetText(host::Format("{0} (Lv. {1})", type, level));
  if (level >= barn.MaxLevel()) {
    rateTexts[row]->SetText(host::Format("Rate: {0}s", rate));
    // Returning here also keeps `RateAt` from being asked about a level past the highest.
    return ShowOffer(*upgradeButtons[row], *priceTexts[row], NoUpgrade, nullptr);
  }

  // Negative when the next level is faster: from 55 to 50 seconds it shows (-5s).
  const long long change = RateAt(type, level + 1) - rate;
  rateTexts[row]->SetText(host::Format("Rate: {0}s <color=#3FC36D>({1}s)", rate, change));

  // Below the highest level the barn's price stands as it is, even where it makes a level free.
  const int price = barn.CalculateUpgradePrice(type);
  // The price is captured, so the player pays what the label showed. `Show` runs last to redraw
  // from the new level and coins.
  ShowPrice(*upgradeButtons[row], *priceTexts[row], price,
            [self = host::Ref(*this), seller = host::Ref(barn), row, price] {
              ++levels()[row];
              IslandManager::Instance()->AddCoins(-price);
              PlaySound(AudioID::Cash);
              self->Show(*seller);
            });
}

}  // namespace Halvenmoor::Orvallo
