#pragma once

#include "host/host.h"

namespace Kestrune::Utils {

/// Keeps its node across scene loads. Only the first node of each name stays, for the whole run.
class GlobalData final : public host::Component {
 private:
  void OnCreate() override;
};

}  // namespace Kestrune::Utils
