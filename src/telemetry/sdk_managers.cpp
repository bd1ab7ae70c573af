/*
 * Starts the analytics, attribution and social services that the host's environment provides. The
 * analytics start is a routine spread over several frames, and on success it sets a flag for the
 * run that IsAvalable reads; the other two are plain calls.
 */
#include "telemetry/sdk_managers.h"

#include "host/environment.h"

namespace Merrowvale {
namespace {

// Held per run and not in a static, so a new run begins with the service unavailable.
struct Availability {
  bool isAvalable = false;
};

}  // namespace

bool AnalyticsSdkManager::IsAvalable() { return host::PerRun<Availability>().isAvalable; }

host::Routine AnalyticsSdkManager::Init() {
  if (IsAvalable()) co_return;
  host::AnalyticsService& service = *host::Env().analytics;
  try {
    service.BeginDependencyCheck();
    std::optional<host::AnalyticsService::DependencyStatus> status;
    while (!status) {
      co_await host::NextFrame();
      status = service.DependencyCheckResult();
    }
    if (status != host::AnalyticsService::DependencyStatus::Available) {
      host::LogError(host::Format("Could not resolve all analytics SDK dependencies: {}", *status));
      co_return;
    }
    host::LogInfo("Analytics SDK started: " + service.DefaultAppName());
    host::PerRun<Availability>().isAvalable = true;
  } catch (...) {
    // The flag is still false here, so a later Init runs the check again.
    host::LogCurrentException(nullptr);
  }
}

void AttributionSdkManager::Describe(host::Fields& fields) {
  fields("_devKey", _devKey);
  fields("_appIdAndroid", _appIdAndroid);
  fields("_appIdIOS", _appIdIOS);
  fields("_inviteLinkId", _inviteLinkId);
}

void AttributionSdkManager::Init() {
  if (std::exchange(_isInit, true)) return;
  host::AttributionService& service = *host::Env().attribution;
  service.Initialize(_devKey, _appIdAndroid, *this);
  service.SetInviteLinkId(_inviteLinkId);
  service.Start();
}

void SocialSdkManager::Init() { host::Env().social->Initialize(); }

}  // namespace Merrowvale
