/*
 * Finds and replaces saved values by id, with a linear search through a list that keeps its order.
 */
#include "kit/data/save_data.h"

#include <algorithm>

namespace Tindermark::LumoraEngine::Data {

const SavedValue* SaveData::Find(std::string_view saveId) const {
  const SavedValue* found = nullptr;
  // The search runs on past a match, because ReadSaveFile appends pairs without looking for
  // duplicates.
  for (const auto& [id, value] : Saves) {
    if (id == saveId) found = &value;
  }
  return found;
}

void SaveData::Store(const std::string& saveId, SavedValue value) {
  auto entry = std::ranges::find_if(Saves, [&](const auto& each) { return each.first == saveId; });
  if (entry == Saves.end()) entry = Saves.insert(entry, {saveId, {}});
  entry->second = std::move(value);
}

}  // namespace Tindermark::LumoraEngine::Data
