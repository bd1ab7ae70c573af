#pragma once

#include "kit/storage/row_column_height.h"

namespace Tindermark::LumoraEngine::Helpers::LumoraHelper {

/// A slot's position from the middle of the stack's lowest layer. Slots beyond the capacity go on
/// upward.
host::Vec3 GetPoint(int currentIndex, const Interactables::RowColumnHeight& rowColumnHeight);

}  // namespace Tindermark::LumoraEngine::Helpers::LumoraHelper
