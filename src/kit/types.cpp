#include "kit/types.h"

namespace Tindermark::LumoraEngine {

host::Types KitTypes() {
  host::Types types;
  return types;
}

}  // namespace Tindermark::LumoraEngine
