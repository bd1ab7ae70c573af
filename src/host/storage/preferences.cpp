/*
 * Keeps named numbers and texts in memory, backed by one JSON file. The `Store` loads the file as
 * it is constructed; setters and `Delete` change only the map and mark it. `SaveChanges` then
 * writes the whole map if it is marked, and `SaveAll` also retries a write that failed.
 */
#include "host/storage/preferences.h"

#include <map>
#include <variant>

#include "host/core/log.h"
#include "host/core/per_run.h"
#include "host/core/text.h"
#include "host/data/json.h"
#include "host/storage/files.h"

namespace host::preferences {
namespace {

using Value = std::variant<int, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

struct Store {
  Store() {
    // A missing file, or a damaged one that was set aside, still allows writing. If reading or
    // setting aside fails, writing stays off, so the file on disk is not overwritten.
    mayWrite = Guard(nullptr, [&] { Load(); });
  }

  void Load() {
    const auto text = ReadFile(path);
    if (!text) return;
    try {
      const Json file = Json::Parse(*text, path.string());
      for (const auto& [key, value] : file.Members()) {
        values[key] = value.IsText() ? Value(value.Text()) : Value(value.Int());
      }
    } catch (const Failure& failure) {
      // Entries taken in before the failure are dropped, so a damaged file does not load in part.
      values.clear();
      LogError(
          Format("{}; the file is kept as {}", failure.what(), KeepAsideDamaged(path).string()));
    }
  }

  void Write() const {
    Json file = Json::EmptyObject();
    for (const auto& [key, value] : values) {
      file.Set(key, std::visit([](const auto& held) { return Json(held); }, value));
    }
    ReplaceFile(path, file.Dump() + "\n");
  }

  std::filesystem::path path = DataFolder() / "preferences.json";
  Values values;
  bool mayWrite = true;  ///< False when a file is there that could not be read.
  bool changed = false;
  bool lastWriteFailed = false;
};

// Gives null for a missing key and also for a value of the other type, so `GetInt` on a stored
// text returns the fallback. The pointer is good only until the entry is changed or erased.
template <class T>
const T* Find(std::string_view key) {
  const Values& values = PerRun<Store>().values;
  const auto entry = values.find(key);
  return entry != values.end() ? std::get_if<T>(&entry->second) : nullptr;
}

void Set(std::string_view key, Value value) {
  auto& store = PerRun<Store>();
  store.values[std::string(key)] = std::move(value);
  store.changed = true;
}

}  // namespace

bool Has(std::string_view key) { return PerRun<Store>().values.contains(key); }

std::string GetText(std::string_view key, std::string_view fallback) {
  const auto* text = Find<std::string>(key);
  return text != nullptr ? *text : std::string(fallback);
}

int GetInt(std::string_view key, int fallback) {
  const int* number = Find<int>(key);
  return number != nullptr ? *number : fallback;
}

void SetText(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
void SetInt(std::string_view key, int value) { Set(key, value); }

void Delete(std::string_view key) {
  auto& store = PerRun<Store>();
  if (store.values.erase(std::string(key)) > 0) store.changed = true;
}

void SaveChanges() {
  auto& store = PerRun<Store>();
  // The mark is cleared before the write, so a failed write is not repeated by each later call,
  // only after another change or through `SaveAll`.
  if (!std::exchange(store.changed, false) || !store.mayWrite) return;
  store.lastWriteFailed = !Guard(nullptr, [&] { store.Write(); });
}

void SaveAll() {
  auto& store = PerRun<Store>();
  // Marks the values as changed again after a failed write; otherwise `SaveChanges` would return
  // at once.
  store.changed |= store.lastWriteFailed;
  SaveChanges();
}

}  // namespace host::preferences
