#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "game/save/game_data.h"
#include "host/core/log.h"

/// The level saves in the data folder, one "<name>.dat" for each level.
namespace Halvenmoor::Orvallo::SaveSystem {

/// A file that was read, but is no level save.
class DamagedSave : public host::Failure {
 public:
  using Failure::Failure;
};

std::filesystem::path PathOf(const std::string& fileName);

/// Throws when the file cannot be written; the old one is then still whole.
void SaveData(const GameData& data, const std::string& fileName);

/// Nothing when there is no such file, or it holds no root. Throws `DamagedSave`, or a plain
/// `host::Failure` when the file cannot be opened.
std::optional<GameData> LoadData(const std::string& fileName);

/// The name of the save written last; nothing when there is none.
std::optional<std::string> GetLatestSaveFileName();

bool SaveFileExists(const std::string& fileName);

}  // namespace Halvenmoor::Orvallo::SaveSystem
