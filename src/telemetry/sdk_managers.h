#pragma once

#include <string>

#include "foundation/singletons.h"
#include "host/host.h"

/// The components that start the three outside services, when the title screen asks them to.
namespace Merrowvale {

class AnalyticsSdkManager final : public Kestrune::Utils::ManualSingletonMono<AnalyticsSdkManager> {
 public:
  /// True from the moment the service's dependencies are resolved, for the rest of the run.
  static bool IsAvalable();

  /// Waits for the dependency check. It never fails: trouble goes to the log.
  host::Routine Init();
};

class AttributionSdkManager final
    : public Kestrune::Utils::ManualSingletonMono<AttributionSdkManager> {
 public:
  void Describe(host::Fields& fields) override;

  /// Only the first call does anything.
  void Init();

 private:
  std::string _devKey;
  std::string _appIdAndroid;
  std::string _appIdIOS;
  std::string _inviteLinkId;
  bool _isInit = false;
};

class SocialSdkManager final : public Kestrune::Utils::ManualSingletonMono<SocialSdkManager> {
 public:
  void Init();
};

}  // namespace Merrowvale
