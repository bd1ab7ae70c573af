/*
 * Compares each saveable's id with the whole list, itself included, so a unique id counts 1 and
 * the work grows with the square of the length.
 */
#include "kit/data/save_manager_helper.h"

#include <algorithm>

namespace Tindermark::LumoraEngine::Helpers {

std::vector<host::Ref<Data::Variables::Saveable>> SaveManagerHelper::FindDuplicates(
    const std::vector<host::Ref<Data::Variables::Saveable>>& inputList) {
  std::vector<host::Ref<Data::Variables::Saveable>> duplicates;
  for (const auto& saveable : inputList) {
    const auto sharesId = [&](const auto& other) { return other->SaveId() == saveable->SaveId(); };
    // Each holder of a shared id is added: ids a, b, a give both a's.
    if (std::ranges::count_if(inputList, sharesId) > 1) duplicates.push_back(saveable);
  }
  return duplicates;
}

}  // namespace Tindermark::LumoraEngine::Helpers
