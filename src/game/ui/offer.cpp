/*
 * Sets up the price label and button of an upgrade. Coins are compared only at the call, so a
 * panel must be drawn again after they change.
 */
#include "game/ui/offer.h"

#include "game/world/extensions.h"
#include "game/world/island_manager.h"

namespace Halvenmoor::Orvallo {

void ShowPrice(host::Button& button, host::Label& priceText, int price, Action purchase) {
  priceText.SetText(NumericExtensions::ToAbbreviatedString(price));
  button.SetInteractable(IslandManager::Instance()->Coin() >= price);
  // Otherwise a panel drawn twice would keep the old purchase and buy twice on one press.
  button.onClick.Clear();
  if (button.IsInteractable()) button.onClick.Add(button, std::move(purchase));
}

void ShowOffer(host::Button& button, host::Label& priceText, int price, Action purchase) {
  if (price > 0) return ShowPrice(button, priceText, price, std::move(purchase));
  priceText.SetText("MAX");
  button.SetInteractable(false);
  button.onClick.Clear();
}

}  // namespace Halvenmoor::Orvallo
