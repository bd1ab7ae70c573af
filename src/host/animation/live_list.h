#pragma once

#include <vector>

#include "host/core/log.h"
#include "host/core/object.h"

namespace host::animation {

/// The live components of one type, in the order in which they were enabled. Internal to the host.
template <class T>
class LiveList {
 public:
  void Add(T& component) { live_.push_back(&component); }
  void Remove(T& component) { std::erase(live_, &component); }

  /// Calls a method of each as an operation of its own, which may enable and disable any of them.
  void Run(void (T::*step)()) {
    running_ = live_;
    for (T* component : running_) {
      if (component->IsLive() && !component->IsDoomed()) {
        Guard(component, [&] { (component->*step)(); });
      }
    }
  }

 private:
  std::vector<T*> live_;
  std::vector<T*> running_;
};

}  // namespace host::animation
