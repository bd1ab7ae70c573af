/*
 * Checks each added int for a repeat with a linear search; a list set as a whole is taken as it
 * comes.
 */
#include "kit/data/variables.h"

#include <algorithm>

namespace Tindermark::LumoraEngine::Data::Variables {

void UniqueIntListVariable::AddElement(int element) {
  if (Contains(element)) {
    host::LogError(
        host::Format("You are trying to add element {0} twice into the {1} list", element, Name()));
  } else {
    // The base call appends and raises ValueSet; a refused element raises nothing.
    ListVariable::AddElement(element);
  }
}

bool UniqueIntListVariable::Contains(int element) const {
  return std::ranges::find(_runtimeValue, element) != _runtimeValue.end();
}

}  // namespace Tindermark::LumoraEngine::Data::Variables
