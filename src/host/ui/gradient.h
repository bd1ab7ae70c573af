#pragma once

#include <vector>

#include "host/data/fields.h"

namespace host {

/// Colours along a line. In data, a list of [position, colour] in ascending order.
struct Gradient {
  struct Stop {
    float position = 0;
    Color color;
  };

  /// Blends between the stops on either side, and holds beyond the ends. White without stops.
  Color At(float position) const;

  std::vector<Stop> stops;
};

template <>
struct Codec<Gradient> : PlainCodec<Gradient> {
  static void Read(const Json& json, Gradient& gradient, Linker& linker);
};

}  // namespace host
