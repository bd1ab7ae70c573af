/*
 * Implements the service interfaces with the system's clocks and the log. The event services keep
 * at most a status or a flag and log what they are sent, with `LogSent` writing the parameters for
 * two of them. The bridge knows one class by name, whose one method reads the boot clock; other
 * requests end in a `Failure`. The functions at the end hand the classes out as interface
 * pointers.
 */
#include <ctime>

#include "host/core/log.h"
#include "host/core/text.h"
#include "host/services/services.h"

namespace host {
namespace {

// A template because analytics passes a span of structs and social a map; both unpack into a name
// and a value. An event `win` with `level` 3 becomes "analytics event win level=3".
template <class Parameters>
void LogSent(std::string_view service, std::string_view event, const Parameters& parameters) {
  std::string line = Format("{} event {}", service, event);
  for (const auto& [name, value] : parameters) {
    line += Format(" {}={}", name, std::visit([](const auto& v) { return ToText(v); }, value));
  }
  LogInfo(line);
}

class SystemClock final : public WallClock {
  std::chrono::system_clock::time_point Now() const override {
    return std::chrono::system_clock::now();
  }

  std::chrono::seconds LocalOffset(std::chrono::sys_seconds at) const override {
    // The system clock counts from the Unix epoch, so its seconds serve directly as a `time_t`.
    const std::time_t moment = at.time_since_epoch().count();
    std::tm local{};
    // `tm_gmtoff` is in seconds east of UTC and includes summer time at that moment: 7200 for two
    // hours ahead. If the conversion fails, the offset is 0.
    return std::chrono::seconds(localtime_r(&moment, &local) != nullptr ? local.tm_gmtoff : 0);
  }
};

class LocalAnalytics final : public AnalyticsService {
  // The check ends as soon as it begins, so the result is empty only before this call.
  void BeginDependencyCheck() override { status_ = DependencyStatus::Available; }
  std::optional<DependencyStatus> DependencyCheckResult() override { return status_; }
  std::string DefaultAppName() const override { return "local log"; }

  void LogEvent(std::string_view name, std::span<const EventParameter> parameters) override {
    LogSent("analytics", name, parameters);
  }

  std::optional<DependencyStatus> status_;
};

/// The key and the ids are secrets: they stay out of the log.
class LocalAttribution final : public AttributionService {
  // The receiver is not kept, so no callback reaches it from here.
  void Initialize(std::string_view /*developerKey*/, std::string_view /*appId*/,
                  Object& /*callbackReceiver*/) override {
    LogInfo("attribution initialised");
  }
  void SetInviteLinkId(std::string_view /*id*/) override { LogInfo("attribution invite link set"); }
  void Start() override { LogInfo("attribution started"); }
  void SendEvent(std::string_view name) override { LogInfo(Format("attribution event {}", name)); }
};

class LocalSocial final : public SocialService {
  void Initialize() override {
    initialized_ = true;
    LogInfo("social initialised");
  }
  bool IsInitialized() const override { return initialized_; }

  // Events are logged whether or not `Initialize` was called.
  void LogAppEvent(std::string_view name, const Parameters& parameters) override {
    LogSent("social", name, parameters);
  }

  bool initialized_ = false;
};

class BootClock final : public PhoneObject {
  Value Field(std::string_view name) override {
    throw Failure(Format("the system clock has no field {}", name));
  }

  Value Call(std::string_view method, const Value& /*argument*/) override {
    if (method != "elapsedRealtime") {
      throw Failure(Format("the system clock has no method {}", method));
    }
    timespec sinceBoot{};
    // `CLOCK_BOOTTIME` goes on counting while the machine is suspended, as `elapsedRealtime` does
    // on Android; `CLOCK_MONOTONIC` would not.
    clock_gettime(CLOCK_BOOTTIME, &sinceBoot);
    // Whole milliseconds, rounded down: 12 s and 345,678,901 ns give 12,345. The seconds are made
    // 64 bits wide before they are multiplied.
    return std::int64_t{sinceBoot.tv_sec} * 1000 + sinceBoot.tv_nsec / 1'000'000;
  }
};

class DesktopBridge final : public PhoneBridge {
  std::shared_ptr<PhoneObject> FindClass(std::string_view name) override {
    if (name != "android.os.SystemClock") throw Failure(Format("a desktop has no class {}", name));
    // The object holds no state, so a new one for each request behaves like the last.
    return std::make_shared<BootClock>();
  }

  std::shared_ptr<PhoneObject> PlayerClass() override {
    throw Failure("a desktop has no Android player class");
  }
};

}  // namespace

std::shared_ptr<WallClock> MakeSystemClock() { return std::make_shared<SystemClock>(); }
std::shared_ptr<AnalyticsService> MakeLocalAnalytics() {
  return std::make_shared<LocalAnalytics>();
}
std::shared_ptr<AttributionService> MakeLocalAttribution() {
  return std::make_shared<LocalAttribution>();
}
std::shared_ptr<SocialService> MakeLocalSocial() { return std::make_shared<LocalSocial>(); }
std::shared_ptr<PhoneBridge> MakeDesktopBridge() { return std::make_shared<DesktopBridge>(); }

}  // namespace host
