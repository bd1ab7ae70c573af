#pragma once

#include <vector>

#include "host/core/log.h"
#include "host/core/per_run.h"

namespace host {

/// The live components of a type that a service looks after, in the order they were enabled. Each
/// adds itself in `OnEnable` and removes itself in `OnDisable`.
template <class T>
class Live {
 public:
  static const std::vector<T*>& All() { return PerRun<Live>().all_; }

  /// The one enabled last; null when there is none.
  static T* Last() { return All().empty() ? nullptr : All().back(); }

  static void Add(T& component) { PerRun<Live>().all_.push_back(&component); }
  static void Remove(T& component) { std::erase(PerRun<Live>().all_, &component); }

  /// Each visit is an operation of its own, and may enable and disable any of them.
  template <class Visit>
  static void ForEach(Visit visit) {
    auto& visiting = PerRun<Live>().visiting_;
    visiting = All();
    for (T* component : visiting) {
      if (component->IsLive() && !component->IsDoomed()) {
        Guard(component, [&] { visit(*component); });
      }
    }
  }

 private:
  std::vector<T*> all_;
  std::vector<T*> visiting_;
};

}  // namespace host
