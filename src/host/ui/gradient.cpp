/*
 * Reads a gradient from a list of pairs and finds the colour at a position by walking its stops,
 * which must ascend for the walk to work.
 */
#include "host/ui/gradient.h"

namespace host {

Color Gradient::At(float position) const {
  const Stop* before = nullptr;
  for (const Stop& stop : stops) {
    if (position < stop.position) {
      if (before == nullptr) return stop.color;
      // Stops at 0.2 and 0.6 give position 0.3 a share of 0.25. Stops at equal positions never
      // meet here, so the divisor is above 0.
      const float share = (position - before->position) / (stop.position - before->position);
      return Lerp(before->color, stop.color, share);
    }
    before = &stop;
  }
  return before != nullptr ? before->color : kWhite;
}

void Codec<Gradient>::Read(const Json& json, Gradient& gradient, Linker& /*linker*/) {
  gradient.stops.clear();
  for (const Json& item : json.Items()) {
    if (!item.IsList() || item.Items().size() != 2) item.Fail("expected [position, colour]");
    Gradient::Stop stop{item.Items()[0].Float()};
    detail::Read(item.Items()[1], stop.color);
    if (!gradient.stops.empty() && stop.position < gradient.stops.back().position) {
      item.Fail("a gradient's positions must ascend");
    }
    gradient.stops.push_back(stop);
  }
}

}  // namespace host
