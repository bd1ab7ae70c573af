#pragma once

#include "game/items/item.h"
#include "telemetry/vocabulary.h"

namespace Halvenmoor::Orvallo {

/// The analytics events for the first time that one thing is done with each of these.
struct FirstTimeEvents {
  AnalyticEventID tomato;
  AnalyticEventID apple;
  AnalyticEventID fish;
};

/// Sends the item's event, if it has one and this device has never sent it.
void LogFirstTime(const Item& item, const FirstTimeEvents& events);

}  // namespace Halvenmoor::Orvallo
