/*
 * Writes down calls to outside services as text lines or numbers, so that a test can compare them
 * afterwards. Both event services share `EventLine`. The phone plays every object in its own call
 * chain, from class to activity to vibrator, and throws on names that it does not know.
 */
#include "support/recording_services.h"

#include "host/core/log.h"
#include "host/core/text.h"

namespace test {
namespace {

// A template, so that each service can pass its own kind of parameter list.
template <class Parameters>
std::string EventLine(std::string_view event, const Parameters& parameters) {
  std::string line(event);
  for (const auto& [name, value] : parameters) {
    const auto* text = std::get_if<std::string>(&value);
    // Quotes tell the text "7" from the number 7.
    line += text != nullptr ? host::Format(" {}=\"{}\"", name, *text)
                            : host::Format(" {}={}", name, std::get<std::int64_t>(value));
  }
  return line;
}

}  // namespace

void RecordingAnalytics::BeginDependencyCheck() {
  // Counted before the failure is thrown, so failed checks are included.
  ++checks;
  if (!failure.empty()) throw host::Failure(failure);
}

void RecordingAnalytics::LogEvent(std::string_view name,
                                  std::span<const host::EventParameter> parameters) {
  // Thrown before recording, so a failed event leaves no line.
  if (!failure.empty()) throw host::Failure(failure);
  events.push_back(EventLine(name, parameters));
}

void RecordingAttribution::Initialize(std::string_view developerKey, std::string_view appId,
                                      host::Object& /*callbackReceiver*/) {
  calls.push_back(host::Format("initialize {} {}", developerKey, appId));
}

void RecordingAttribution::SetInviteLinkId(std::string_view id) {
  calls.push_back(host::Format("invite {}", id));
}

void RecordingSocial::LogAppEvent(std::string_view name, const Parameters& parameters) {
  events.push_back(EventLine(name, parameters));
}

std::shared_ptr<host::PhoneObject> RecordingPhone::FindClass(std::string_view name) {
  if (name != "android.os.SystemClock") throw host::Failure(host::Format("no class {}", name));
  // Needs the phone to be owned by a `shared_ptr`, as it is in `HostTest`.
  return shared_from_this();
}

host::PhoneObject::Value RecordingPhone::Field(std::string_view name) {
  if (name != "currentActivity") throw host::Failure(host::Format("no field {}", name));
  return shared_from_this();
}

host::PhoneObject::Value RecordingPhone::Call(std::string_view method, const Value& argument) {
  if (method == "elapsedRealtime") return millisecondsSinceBoot;
  if (method == "getSystemService") {
    // Without a vibrator, or for another service, the caller gets an empty value and no exception.
    return hasVibrator && argument == Value("vibrator") ? Value(shared_from_this()) : Value();
  }
  if (method != "vibrate") throw host::Failure(host::Format("no method {}", method));
  // Throws if the argument holds anything but a 64-bit integer.
  vibrations.push_back(std::get<std::int64_t>(argument));
  return {};
}

}  // namespace test
