#pragma once

#include <vector>

#include "host/core/log.h"
#include "host/core/object.h"

namespace host {

/// The components of one kind that a service steps, in the order added.
template <class T>
class Roster {
 public:
  void Add(T& component) {
    std::erase_if(members_, [](const Ref<T>& member) { return !member; });
    members_.emplace_back(component);
  }

  /// `visit` must not add any. Its failure is logged and ends that visit only.
  template <class Visit>
  void ForEachLive(Visit visit) const {
    for (const Ref<T>& member : members_) {
      T* component = member.Get();
      if (component != nullptr && component->IsLive() && !component->IsDoomed()) {
        Guard(component, [&] { visit(*component); });
      }
    }
  }

 private:
  std::vector<Ref<T>> members_;
};

}  // namespace host
