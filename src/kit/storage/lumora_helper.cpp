/*
 * Turns a slot number into a position in a stack that fills column by column, then row by row,
 * then layer by layer, with each layer centred on the origin.
 */
#include "kit/storage/lumora_helper.h"

#include "host/host.h"

namespace Tindermark::LumoraEngine::Helpers {
namespace {

// A layout may have a count of zero.
long long Quotient(long long a, long long b) { return b != 0 ? a / b : 0; }
// With a count of zero the index passes through unchanged, to match a quotient of 0.
long long Remainder(long long a, long long b) { return b != 0 ? a % b : a; }

// Spreads the positions evenly around 0: a count of 3 with spacing 2 gives -2, 0 and 2.
float Centred(long long index, long long count, float spacing) {
  return spacing * static_cast<float>(index) - spacing * static_cast<float>(count - 1) * 0.5F;
}

}  // namespace

// With 2 rows and 3 columns, index 10 gives column 10 % 3 = 1, row (10 / 3) % 2 = 1 and layer 10 /
// 6 = 1.
host::Vec3 LumoraHelper::GetPoint(int currentIndex,
                                  const Interactables::RowColumnHeight& rowColumnHeight) {
  // Widened so that rows * columns below cannot overflow an int.
  const long long rows = rowColumnHeight.RowCount;
  const long long columns = rowColumnHeight.ColumnCount;
  const long long column = Remainder(currentIndex, columns);
  const long long row = Remainder(Quotient(currentIndex, columns), rows);
  const long long layer = Quotient(currentIndex, rows * columns);
  return {Centred(column, columns, rowColumnHeight.ColumnOffset),
          rowColumnHeight.HeightOffset * static_cast<float>(layer),
          Centred(row, rows, rowColumnHeight.RowOffset)};
}

}  // namespace Tindermark::LumoraEngine::Helpers
