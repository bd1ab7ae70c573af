#pragma once

#include <vector>

#include "host/core/per_run.h"

/// Bookkeeping that the UI's components share. Internal to the host.
namespace host::ui {

/// The live components of a type, in the order they were enabled. Each adds itself in `OnEnable`
/// and removes itself in `OnDisable`.
template <class T>
class Live {
 public:
  static const std::vector<T*>& All() { return PerRun<Live>().all_; }
  static void Add(T& component) { PerRun<Live>().all_.push_back(&component); }
  static void Remove(T& component) { std::erase(PerRun<Live>().all_, &component); }

 private:
  std::vector<T*> all_;
};

struct LayoutState {
  bool stale = false;
};

/// Something that rows and columns depend on has changed.
inline void RequestLayout() { PerRun<LayoutState>().stale = true; }

}  // namespace host::ui
