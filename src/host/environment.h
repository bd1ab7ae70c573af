#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "host/core/log.h"
#include "host/core/text.h"
#include "host/services/services.h"

namespace host {

enum class Platform { Desktop, Android };

/// All that a run takes from the world outside. A test supplies its own.
struct Environment {
  std::vector<std::filesystem::path> assetFolders;  ///< Searched in this order.
  std::filesystem::path dataFolder;                 ///< Saves and preferences.
  std::uint64_t seed = 0;
  Culture culture;
  Platform platform = Platform::Desktop;
  std::function<void(LogLevel, std::string_view)> log;

  std::shared_ptr<WallClock> clock = MakeSystemClock();
  std::shared_ptr<AnalyticsService> analytics = MakeLocalAnalytics();
  std::shared_ptr<AttributionService> attribution = MakeLocalAttribution();
  std::shared_ptr<SocialService> social = MakeLocalSocial();
  std::shared_ptr<PhoneBridge> phone = MakeDesktopBridge();
};

/// The current run's environment.
const Environment& Env();

}  // namespace host
