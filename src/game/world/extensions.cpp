/*
 * Shortens large numbers for display and keeps the random generator that SelectRandom draws from.
 */
#include "game/world/extensions.h"

namespace Halvenmoor::Orvallo {

std::string NumericExtensions::ToAbbreviatedString(int num) {
  const auto inUnitsOf = [num](double unit) { return host::ToFixedText(num / unit, 0, 2); };
  // Units are tested from the largest down: 2,500,000 fails here and is written in millions, not
  // thousands.
  if (num >= 1'000'000'000) return inUnitsOf(1e9) + "b";
  if (num >= 1'000'000) return inUnitsOf(1e6) + "m";
  if (num >= 1'000) return inUnitsOf(1e3) + "k";
  return host::ToText(num);
}

host::Random& EnumerableExtensions::Generator() {
  struct Statics {
    host::Random random{host::SeedFor("SelectRandom")};
  };
  return host::PerRun<Statics>().random;
}

}  // namespace Halvenmoor::Orvallo
