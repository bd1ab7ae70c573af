#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/services/services.h"

/// Outside services that keep what they were told, as lines that a test can compare. An event reads
/// `name key=7 other="text"`.
namespace test {

struct SetClock final : host::WallClock {
  std::chrono::system_clock::time_point Now() const override { return now; }
  std::chrono::seconds LocalOffset(std::chrono::sys_seconds at) const override {
    return localOffsetAt ? localOffsetAt(at) : localOffset;
  }

  std::chrono::system_clock::time_point now =
      std::chrono::sys_days(std::chrono::year(2026) / 3 / 2) + std::chrono::hours(12);
  std::chrono::seconds localOffset{0};
  /// When set, in place of `localOffset`: for a zone whose offset changes over the year.
  std::function<std::chrono::seconds(std::chrono::sys_seconds)> localOffsetAt;
};

struct RecordingAnalytics final : host::AnalyticsService {
  void BeginDependencyCheck() override;
  std::optional<DependencyStatus> DependencyCheckResult() override { return status; }
  std::string DefaultAppName() const override { return "recorder"; }
  void LogEvent(std::string_view name, std::span<const host::EventParameter> parameters) override;

  std::optional<DependencyStatus> status = DependencyStatus::Available;
  std::string failure;  ///< When set, the check and every event fail with this message.
  int checks = 0;
  std::vector<std::string> events;
};

struct RecordingAttribution final : host::AttributionService {
  void Initialize(std::string_view developerKey, std::string_view appId,
                  host::Object& callbackReceiver) override;
  void SetInviteLinkId(std::string_view id) override;
  void Start() override { calls.emplace_back("start"); }
  void SendEvent(std::string_view name) override { calls.emplace_back(name); }

  std::vector<std::string> calls;
};

struct RecordingSocial final : host::SocialService {
  void Initialize() override { initialized = true; }
  bool IsInitialized() const override { return initialized; }
  void LogAppEvent(std::string_view name, const Parameters& parameters) override;

  bool initialized = false;
  std::vector<std::string> events;
};

/// A phone with a system clock and, through its activity, a vibrator.
struct RecordingPhone final : host::PhoneBridge,
                              host::PhoneObject,
                              std::enable_shared_from_this<RecordingPhone> {
  std::shared_ptr<PhoneObject> FindClass(std::string_view name) override;
  std::shared_ptr<PhoneObject> PlayerClass() override { return shared_from_this(); }
  Value Field(std::string_view name) override;
  Value Call(std::string_view method, const Value& argument) override;

  std::int64_t millisecondsSinceBoot = 0;
  bool hasVibrator = true;
  std::vector<std::int64_t> vibrations;  ///< Milliseconds.
};

}  // namespace test
