/*
 * Keeps each save as one file in the data folder, with SaveFormat turning records into bytes and
 * back. Saving and loading go straight to the path built from the name, while the two queries list
 * the folder and work on file stems. "Level01" becomes "Level01.dat", whose stem is "Level01"
 * again.
 */
#include "game/save/save_system.h"

#include <algorithm>

#include "game/save/save_format.h"
#include "host/core/text.h"
#include "host/storage/files.h"

namespace Halvenmoor::Orvallo::SaveSystem {
namespace {

constexpr const char* Extension = ".dat";

std::vector<host::FileEntry> ListSaves() { return host::ListFiles(host::DataFolder(), Extension); }

}  // namespace

std::filesystem::path PathOf(const std::string& fileName) {
  return host::DataFolder().string() + "/" + fileName + Extension;
}

void SaveData(const GameData& data, const std::string& fileName) {
  host::ReplaceFile(PathOf(fileName), SaveFormat::Encode(data));
}

std::optional<GameData> LoadData(const std::string& fileName) {
  const auto bytes = host::ReadFile(PathOf(fileName));
  if (!bytes) return std::nullopt;
  // Only decoding is inside the try, so a failure to open the file keeps its plain type.
  try {
    return SaveFormat::Decode(*bytes);
  } catch (const host::Failure& failure) {
    throw DamagedSave(host::Format("{} is damaged: {}", PathOf(fileName).string(), failure.what()));
  }
}

std::optional<std::string> GetLatestSaveFileName() {
  const auto saves = ListSaves();
  if (saves.empty()) return std::nullopt;
  // The largest write time wins, and the first listed wins a tie.
  return std::ranges::max_element(saves, {}, &host::FileEntry::lastWrite)->path.stem().string();
}

bool SaveFileExists(const std::string& fileName) {
  return std::ranges::any_of(
      ListSaves(), [&](const host::FileEntry& save) { return save.path.stem() == fileName; });
}

}  // namespace Halvenmoor::Orvallo::SaveSystem
