#pragma once

#include "host/data/types.h"

namespace Tindermark::LumoraEngine {

/// Every component and asset that the kit's data may name.
host::Types KitTypes();

}  // namespace Tindermark::LumoraEngine
