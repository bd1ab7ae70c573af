#include "game/ui/offer.h"

#include "game/world/extensions.h"
#include "game/world/island_manager.h"

namespace Halvenmoor::Orvallo {

void ShowOffer(host::Button& button, host::Label& priceText, int price, Action purchase) {
  priceText.SetText(price > 0 ? NumericExtensions::ToAbbreviatedString(price) : "MAX");
  button.SetInteractable(price > 0 && IslandManager::Instance()->Coin() >= price);
  button.onClick.Clear();
  if (button.IsInteractable()) button.onClick.Add(button, std::move(purchase));
}

}  // namespace Halvenmoor::Orvallo
