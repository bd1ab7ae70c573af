#pragma once

#include "host/host.h"

namespace Tindermark::LumoraEngine::Interactables {

/// A stack of slots. Columns run along x, rows along z.
struct RowColumnHeight {
  int GetCapacity() const {
    return host::TruncateToInt(static_cast<double>(RowCount) * ColumnCount * HeightCount);
  }

  void Describe(host::Fields& fields) {
    fields("RowCount", RowCount);
    fields("ColumnCount", ColumnCount);
    fields("HeightCount", HeightCount);
    fields("RowOffset", RowOffset);
    fields("ColumnOffset", ColumnOffset);
    fields("HeightOffset", HeightOffset);
  }

  int RowCount = 0;
  int ColumnCount = 0;
  int HeightCount = 0;
  float RowOffset = 0;  ///< This and the next two: from one slot to its neighbour.
  float ColumnOffset = 0;
  float HeightOffset = 0;
};

}  // namespace Tindermark::LumoraEngine::Interactables
