#pragma once

#include "host/data/types.h"

namespace Halvenmoor::Orvallo {

/// Every component and asset that the farm game's data may name.
host::Types GameTypes();

}  // namespace Halvenmoor::Orvallo
