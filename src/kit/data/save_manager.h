#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "host/host.h"
#include "kit/data/save_data.h"
#include "kit/data/variables.h"

namespace Tindermark::LumoraEngine::Data {

/// Keeps its variables in "gamedata.json", in the data folder.
class SaveManager final : public host::Asset {
 public:
  enum class DataFormat : std::uint8_t { Json };

  static constexpr int SAVE_VERSION = 0;
  static constexpr DataFormat DATA_FORMAT = DataFormat::Json;

  /// Without a usable file every variable gets its default. Always raises `RestoreCompleted`.
  void RestoreAll();

  /// Throws when the file cannot be written, or when it holds a save that could not be read.
  void SaveAll();

  void Describe(host::Fields& fields) override;

  host::Event<> RestoreCompleted;

 private:
  void OnEnable() override;
  void OnDataCheck() override;

  /// Nothing when there is no file, or after a damaged one was moved out of the way.
  std::optional<SaveData> Load() const;

  std::vector<host::Ref<Variables::Saveable>> _saveables;
  SaveData _saveData;
  [[maybe_unused]] SaveUpgrader _saveUpgrader;
  std::filesystem::path _savePath;
  bool _fileIsUnread = false;
};

/// Restores at the start, then stays through all scenes and saves on a pause and at the quit.
class AutomaticSaveLoad final : public host::Component {
 public:
  void Describe(host::Fields& fields) override;

 private:
  void OnStart() override;
  void OnPause(bool paused) override;
  void OnQuit() override { Save(); }
  void Save();

  host::Ref<SaveManager> _saveManager;
  bool _saveAutomatically = true;
  bool _restored = false;  ///< A save before that would put initial values over the player's.
};

}  // namespace Tindermark::LumoraEngine::Data
