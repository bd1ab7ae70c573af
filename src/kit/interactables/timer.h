#pragma once

#include "host/host.h"

namespace Tindermark::LumoraEngine::Interactables {

/// An interval that its owner advances; it does nothing by itself.
class Timer final : public host::Component {
 public:
  struct EventArgs {
    float Value = 0;
    float MaxValue = 0;
  };

  bool IsCompleted() const { return _duration <= _value; }

  /// Adds this frame's time.
  void Tick() { Add(host::DeltaTime()); }
  void Add(float amount) { Set(_value + amount); }
  void SetZero() { Set(0); }

  void Describe(host::Fields& fields) override {
    fields("_duration", _duration);
    fields.Method("Tick", &Timer::Tick);
    fields.Method("Add", &Timer::Add);
    fields.Method("SetZero", &Timer::SetZero);
  }

  host::Event<EventArgs> ValueChanged;

 private:
  void Set(float value) {
    _value = value;
    ValueChanged.Raise({_value, _duration});
  }

  float _duration = 0.25F;  ///< Seconds.
  float _value = 0;
};

}  // namespace Tindermark::LumoraEngine::Interactables
