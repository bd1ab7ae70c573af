#pragma once

#include <vector>

#include "host/host.h"
#include "kit/data/variables.h"

namespace Tindermark::LumoraEngine::Helpers::SaveManagerHelper {

/// Every variable that shares its save id with another, in the list's order.
std::vector<host::Ref<Data::Variables::Saveable>> FindDuplicates(
    const std::vector<host::Ref<Data::Variables::Saveable>>& inputList);

}  // namespace Tindermark::LumoraEngine::Helpers::SaveManagerHelper
