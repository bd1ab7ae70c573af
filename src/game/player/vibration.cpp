/*
 * Asks Android's vibrator service to buzz, found through the current activity of the phone's
 * player class; other platforms return before `phone` is touched.
 */
#include "game/player/vibration.h"

#include "host/environment.h"

namespace Halvenmoor::Orvallo {
namespace {

using PhoneObject = std::shared_ptr<host::PhoneObject>;

// Yields null both for a value of another kind and for a held null, so callers need one test.
PhoneObject AsObject(const host::PhoneObject::Value& value) {
  const auto* object = std::get_if<PhoneObject>(&value);
  return object != nullptr ? *object : nullptr;
}

PhoneObject GetVibrator() {
  const PhoneObject activity = AsObject(host::Env().phone->PlayerClass()->Field("currentActivity"));
  return activity ? AsObject(activity->Call("getSystemService", std::string("vibrator"))) : nullptr;
}

}  // namespace

void Vibration::Vibrate(std::int64_t milliseconds) {
  if (host::Env().platform != host::Platform::Android) return;
  if (const PhoneObject vibrator = GetVibrator()) vibrator->Call("vibrate", milliseconds);
}

}  // namespace Halvenmoor::Orvallo
