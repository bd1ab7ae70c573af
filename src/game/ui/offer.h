#pragma once

#include "game/world/prop.h"
#include "host/ui/button.h"
#include "host/ui/label.h"

namespace Halvenmoor::Orvallo {

/// Shows an upgrade's price, or "MAX" for one that is not above 0. The button can be pressed, and
/// then runs `purchase` and nothing else, if the player has the coins at this moment.
void ShowOffer(host::Button& button, host::Label& priceText, int price, Action purchase);

}  // namespace Halvenmoor::Orvallo
