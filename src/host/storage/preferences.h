#pragma once

#include <string>
#include <string_view>

/// Small texts and integers kept across runs, in "preferences.json" in the data folder.
namespace host::preferences {

bool Has(std::string_view key);

/// `fallback` when the key is absent or holds the other kind of value.
std::string GetText(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);

void SetText(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void Delete(std::string_view key);

/// Writes the file if anything changed since the last try. The runtime does so after each frame.
void SaveChanges();

/// Also tries again after a write that failed. The runtime does so on pause and quit.
void SaveAll();

}  // namespace host::preferences
