#pragma once

#include <string>
#include <vector>

#include "host/host.h"

namespace Halvenmoor::Orvallo {

namespace NumericExtensions {

/// "999", "1.23k", "2.15b", in the current culture. Negative numbers are written out.
std::string ToAbbreviatedString(int num);

}  // namespace NumericExtensions

namespace Vector3Extensions {

inline host::Vec3 Flatten(const host::Vec3& vector) { return {vector.x, 0, vector.z}; }

}  // namespace Vector3Extensions

namespace EnumerableExtensions {

/// A generator apart from the host's shared one.
host::Random& Generator();

template <class T>
T SelectRandom(const std::vector<T>& source) {
  if (source.empty()) throw host::Failure("Source cannot be null or empty!");
  return source[Generator().Index(source.size())];
}

}  // namespace EnumerableExtensions

}  // namespace Halvenmoor::Orvallo
