#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>

#include "host/core/object.h"

namespace host {

using Signature = std::span<const std::type_info* const>;

template <class... Args>
inline const std::array<const std::type_info*, sizeof...(Args)> kSignatureOf{&typeid(Args)...};

/// A method that an object lists in `Describe`, callable by name.
struct Method {
  Signature parameters;
  std::function<void(Object& self, void* const* arguments)> call;

  explicit operator bool() const { return call != nullptr; }

  /// True when it takes exactly these arguments, or none at all.
  bool Accepts(Signature arguments) const;
};

/// Empty when the object describes no method of that name.
Method FindMethod(Object& object, std::string_view name);

/// A listener that scene data gave to an event.
struct Binding {
  Ref<Object> target;
  Method method;
  std::variant<std::monostate, bool, int, float, std::string> constant;

  /// Passes the constant when there is one, else the event's own arguments.
  void Call(void* const* arguments) const;
};

}  // namespace host
