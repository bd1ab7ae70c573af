#pragma once

#include "game/world/prop.h"
#include "host/ui/button.h"
#include "host/ui/label.h"

namespace Halvenmoor::Orvallo {

/// Shows an upgrade's price, whatever it is. The button can be pressed, and then runs `purchase`
/// and nothing else, if the player has the coins at this moment.
void ShowPrice(host::Button& button, host::Label& priceText, int price, Action purchase);

/// As `ShowPrice`, but a price that is not above 0 means that there is no upgrade: "MAX", and a
/// button that cannot be pressed.
void ShowOffer(host::Button& button, host::Label& priceText, int price, Action purchase);

}  // namespace Halvenmoor::Orvallo
