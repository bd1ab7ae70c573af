#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "kit/data/symbolic_float.h"

namespace Tindermark::LumoraEngine::Data {

/// Stands for a stored value that no variable can take.
struct UnknownValue {};

/// What a variable saves. The first alternative is the file's null.
using SavedValue = std::variant<std::monostate, UnknownValue, bool, int, float,
                                Symbols::SymbolicFloat, std::vector<bool>, std::vector<int>>;

/// The record that the save file holds.
struct SaveData {
  /// The last entry under that id, or null.
  const SavedValue* Find(std::string_view saveId) const;

  /// An id that is already there keeps its place.
  void Store(const std::string& saveId, SavedValue value);

  int Version = 0;
  std::vector<std::pair<std::string, SavedValue>> Saves;
};

/// The place for migrations. So far there is only one version.
class SaveUpgrader {
 public:
  void CheckAndUpgrade(SaveData& /*saveData*/, int /*latestSaveVersion*/) {}
};

}  // namespace Tindermark::LumoraEngine::Data
