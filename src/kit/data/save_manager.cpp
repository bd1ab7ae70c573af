/*
 * Moves the variables to and from the save file, with a guard around each one so that a failure
 * stays with its variable. OnEnable sets the path that both directions use. RestoreAll also
 * decides whether SaveAll may write, through `_fileIsUnread`. AutomaticSaveLoad calls the first at
 * its start and the second on a pause or at the quit.
 */
#include "kit/data/save_manager.h"

#include <string>

#include "host/storage/files.h"
#include "kit/data/save_file.h"
#include "kit/data/save_manager_helper.h"

namespace Tindermark::LumoraEngine::Data {

void SaveManager::Describe(host::Fields& fields) {
  fields("_saveables", _saveables);
  fields.Method("RestoreAll", &SaveManager::RestoreAll);
  fields.Method("SaveAll", &SaveManager::SaveAll);
}

void SaveManager::RestoreAll() {
  std::optional<SaveData> saved;
  // Load returns normally for a missing file, and for a damaged one that was moved away. Only an
  // exception out of it sets the flag, and SaveAll then leaves the file alone.
  _fileIsUnread = !host::Guard(this, [&] { saved = Load(); });
  for (const auto& saveable : _saveables) {
    host::Guard(this, [&] {
      if (!saved) return saveable->RestoreState(saveable->GetDefaultValue());
      const SavedValue* value = saved->Find(saveable->SaveId());
      // A variable that the file lacks or holds as null keeps its present value.
      if (value != nullptr && !std::holds_alternative<std::monostate>(*value)) {
        saveable->RestoreState(*value);
      }
    });
  }
  RestoreCompleted.Raise();
}

void SaveManager::SaveAll() {
  if (_fileIsUnread) {
    throw host::Failure(
        host::Format("{} could not be read, so it is not overwritten", _savePath.string()));
  }
  for (const auto& saveable : _saveables) {
    // `_saveData` lives on between saves, so a variable whose capture fails keeps its entry from
    // an earlier SaveAll, if there is one.
    host::Guard(this, [&] { _saveData.Store(saveable->SaveId(), saveable->CaptureState()); });
  }
  _saveData.Version = SAVE_VERSION;
  host::ReplaceFile(_savePath, WriteSaveFile(_saveData));
}

void SaveManager::OnEnable() { _savePath = host::DataFolder() / "gamedata.json"; }

void SaveManager::OnDataCheck() {
  const auto duplicates = Helpers::SaveManagerHelper::FindDuplicates(_saveables);
  if (duplicates.empty()) return;
  std::string message = "<color=#00FF00>Duplicate Save Ids found in the Save Manager: </color>";
  for (const auto& saveable : duplicates) {
    message += "\n save id: " + saveable->SaveId() + " in this object: " + saveable->Name();
  }
  host::LogError(message);
}

std::optional<SaveData> SaveManager::Load() const {
  const std::optional<std::string> bytes = host::ReadFile(_savePath);
  if (!bytes) return std::nullopt;
  try {
    return ReadSaveFile(*bytes);
  } catch (const host::Failure& failure) {
    // If moving the file throws, the exception leaves Load, and `_fileIsUnread` then keeps SaveAll
    // from overwriting it.
    host::LogError(host::Format("{} is damaged ({}); it is kept as {}", _savePath.string(),
                                failure.what(), host::KeepAsideDamaged(_savePath).string()),
                   this);
    return std::nullopt;
  }
}

void AutomaticSaveLoad::Describe(host::Fields& fields) {
  fields("_saveManager", _saveManager);
  fields("_saveAutomatically", _saveAutomatically);
}

void AutomaticSaveLoad::OnStart() {
  _saveManager->RestoreAll();
  _restored = true;
  // OnPause and OnQuit must still reach this component after a scene change.
  host::KeepAcrossScenes(GetNode());
}

void AutomaticSaveLoad::OnPause(bool paused) {
  if (paused) Save();
}

void AutomaticSaveLoad::Save() {
  if (_saveAutomatically && _restored) _saveManager->SaveAll();
}

}  // namespace Tindermark::LumoraEngine::Data
