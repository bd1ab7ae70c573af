/*
 * Sends an analytics event once per device, with the event's own name as the preferences key that
 * marks it as sent. An item without a definition, or with an id not compared here, sends nothing.
 */
#include "game/items/first_time.h"

#include "game/items/item_data.h"
#include "host/storage/preferences.h"
#include "telemetry/analytics_manager.h"

namespace Halvenmoor::Orvallo {
namespace {

void LogOnce(AnalyticEventID event) {
  const std::string_view key = host::NameOf(event);
  if (host::preferences::Has(key)) return;
  AnalyticsManager::LogEvent(event, {});
  host::preferences::SetInt(key, 1);
}

}  // namespace

void LogFirstTime(const Item& item, const FirstTimeEvents& events) {
  const host::Ref<ItemData> data = item.Data();
  if (!data) return;
  const std::string& id = data->ItemId();
  if (id == Define::ItemIdTomato) LogOnce(events.tomato);
  if (id == Define::ItemIdApple) LogOnce(events.apple);
  // Both fish share one event, so whichever comes first uses it up.
  if (id == Define::ItemIdGoldfish || id == Define::ItemIdSunfish) LogOnce(events.fish);
}

}  // namespace Halvenmoor::Orvallo
