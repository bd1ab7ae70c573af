/*
 * Gives the telemetry tests a title scene with three services and a timer, and a second, empty
 * scene without a timer. Launching restarts into the title, where ServiceStarter brings up the
 * services.
 */
#pragma once

#include "support/host_test.h"
#include "telemetry/sdk_managers.h"
#include "telemetry/types.h"

namespace test {

/// Starts the three services in order, as a title screen does.
struct ServiceStarter final : host::Component {
  void OnStart() override { Start(StartServices()); }

  host::Routine StartServices() {
    // The other two services wait for this, so a dependency check under way holds both back.
    co_await GetNode().Get<Merrowvale::AnalyticsSdkManager>().Init();
    GetNode().Get<Merrowvale::AttributionSdkManager>().Init();
    GetNode().Get<Merrowvale::SocialSdkManager>().Init();
  }
};

class TelemetryTest : public HostTest {
 protected:
  TelemetryTest() {
    types = TelemetryTypes();
    types.Add<ServiceStarter>();
    AddScene("Title", R"([
      {"name": "Services", "components": {
        "AnalyticsSdkManager": {}, "SocialSdkManager": {}, "ServiceStarter": {},
        "AttributionSdkManager": {"_devKey": "KEY", "_appIdAndroid": "APP", "_inviteLinkId": "LINK"}}},
      {"name": "Timer", "components": {"AnalyticsTimerService": {}}}])");
    AddScene("Level", "[]");
  }

  void Launch() {
    Restart();
    RunFrames(2);
  }

  // Empties the list too, so a later call returns just what is new.
  Lines TakeEvents() { return std::exchange(analytics->events, {}); }
};

}  // namespace test
