#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "host/core/log.h"
#include "host/core/text.h"
#include "host/storage/preferences.h"

/// A number mirrored in the preferences, as text in the current culture.
template <class T>
class StoredValue {
 public:
  /// Neither reads nor writes the store.
  StoredValue(std::string key, T value) : _value(value), _key(std::move(key)) {}

  const std::string& Key() const { return _key; }
  T Value() const { return _value; }

  /// Writes at once, also when the value is the same.
  void SetValue(T value) {
    _value = value;
    host::preferences::SetText(_key, host::ToText(value));
    host::LogInfo(host::Format("[AnalyticsTimerService] Save {0} {1}", _key, value));
  }

  /// An absent key leaves the value as it is. Throws when the stored text is no such number.
  void Load() {
    _value = GetValue(host::preferences::GetText(_key, host::ToText(_value)));
    host::LogInfo(host::Format("[AnalyticsTimerService] Load {0} {1}", _key, _value));
  }

  T GetValue(std::string_view value) const {
    if constexpr (std::is_integral_v<T>) {
      const auto number = host::ParseInteger(value);
      if (number && std::in_range<T>(*number)) return static_cast<T>(*number);
    } else if (const auto number = host::ParseReal(value)) {
      return static_cast<T>(*number);
    }
    throw host::Failure(
        host::Format("\"{}\", stored under {}, is not a fitting number", value, _key));
  }

  void Clear() { SetValue(0); }

 private:
  T _value;
  std::string _key;
};
