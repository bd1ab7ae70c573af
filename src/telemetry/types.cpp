/*
 * Builds a new registry on each call, holding the global data, the play timer and the three
 * service starters.
 */
#include "telemetry/types.h"

#include "foundation/global_data.h"
#include "telemetry/analytics_timer_service.h"
#include "telemetry/sdk_managers.h"

host::Types TelemetryTypes() {
  host::Types types;
  types.Add<Kestrune::Utils::GlobalData, AnalyticsTimerService, Merrowvale::AnalyticsSdkManager,
            Merrowvale::AttributionSdkManager, Merrowvale::SocialSdkManager>();
  return types;
}
