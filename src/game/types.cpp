#include "game/types.h"

#include "telemetry/types.h"

namespace Halvenmoor::Orvallo {

host::Types GameTypes() {
  host::Types types = TelemetryTypes();
  return types;
}

}  // namespace Halvenmoor::Orvallo
