#pragma once

#include "host/core/per_run.h"

/// Bookkeeping that the UI's components share. Internal to the host.
namespace host::ui {

struct LayoutState {
  bool stale = false;
};

/// Something that rows and columns depend on has changed.
inline void RequestLayout() { PerRun<LayoutState>().stale = true; }

}  // namespace host::ui
