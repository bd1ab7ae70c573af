#pragma once

#include <utility>

#include "host/core/object.h"

namespace host {
namespace detail {

template <class T>
inline T* perRunInstance = nullptr;

void AtEndOfRun(void (*cleanUp)());

/// Destroys all per-run state, the newest first.
void ResetPerRunState();

template <class T>
[[gnu::noinline]] void CreatePerRun() {
  perRunInstance<T> = new T();
  AtEndOfRun([] { delete std::exchange(perRunInstance<T>, nullptr); });
}

}  // namespace detail

/// The run's one `T`, made on first use. This is where "static" state lives: the next runtime in
/// the same process starts with a new one.
template <class T>
T& PerRun() {
  if (detail::perRunInstance<T> == nullptr) [[unlikely]] {
    detail::CreatePerRun<T>();
  }
  return *detail::perRunInstance<T>;
}

/// The run's one reference to a `T`, for a class that keeps track of its own instance.
template <class T>
Ref<T>& Current() {
  return PerRun<Ref<T>>();
}

}  // namespace host
