#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

/// The outside services, as interfaces, and the versions of them that a desktop has. Those write
/// information lines to the log and open no connection.
namespace host {

class Object;

class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual std::chrono::system_clock::time_point Now() const = 0;

  /// What to add to UTC for the device's local time at that moment, summer time included.
  virtual std::chrono::seconds LocalOffset(std::chrono::sys_seconds at) const = 0;
};

using EventValue = std::variant<std::int64_t, std::string>;

struct EventParameter {
  std::string name;
  EventValue value;

  bool operator==(const EventParameter&) const = default;
};

class AnalyticsService {
 public:
  enum class DependencyStatus { Available, Disabled, Missing, NeedsUpdate, Updating };

  virtual ~AnalyticsService() = default;

  /// Begins to check, and where it can to fix, what the service depends on.
  virtual void BeginDependencyCheck() = 0;

  /// Nothing while the check is under way.
  virtual std::optional<DependencyStatus> DependencyCheckResult() = 0;

  virtual std::string DefaultAppName() const = 0;
  virtual void LogEvent(std::string_view name, std::span<const EventParameter> parameters) = 0;
};

class AttributionService {
 public:
  static constexpr std::string_view kTutorialCompleted = "tutorial_completion";
  static constexpr std::string_view kRegistrationCompleted = "registration_completion";

  virtual ~AttributionService() = default;
  virtual void Initialize(std::string_view developerKey, std::string_view appId,
                          Object& callbackReceiver) = 0;
  virtual void SetInviteLinkId(std::string_view id) = 0;
  virtual void Start() = 0;
  virtual void SendEvent(std::string_view name) = 0;
};

class SocialService {
 public:
  using Parameters = std::map<std::string, EventValue>;

  static constexpr std::string_view kTutorialCompleted = "completed_tutorial";

  virtual ~SocialService() = default;
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  virtual void LogAppEvent(std::string_view name, const Parameters& parameters) = 0;
};

/// A class or an object of the phone's platform, reached by name.
class PhoneObject {
 public:
  using Value =
      std::variant<std::monostate, std::int64_t, std::string, std::shared_ptr<PhoneObject>>;

  virtual ~PhoneObject() = default;

  /// Both throw when there is no such member.
  virtual Value Field(std::string_view name) = 0;
  virtual Value Call(std::string_view method, const Value& argument) = 0;
};

class PhoneBridge {
 public:
  virtual ~PhoneBridge() = default;

  /// Both throw when the platform has no such class.
  virtual std::shared_ptr<PhoneObject> FindClass(std::string_view name) = 0;
  virtual std::shared_ptr<PhoneObject> PlayerClass() = 0;
};

std::shared_ptr<WallClock> MakeSystemClock();
std::shared_ptr<AnalyticsService> MakeLocalAnalytics();
std::shared_ptr<AttributionService> MakeLocalAttribution();
std::shared_ptr<SocialService> MakeLocalSocial();

/// Knows only the system clock, which answers with the time since the computer booted.
std::shared_ptr<PhoneBridge> MakeDesktopBridge();

}  // namespace host
