#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Each of these throws a `Failure` that names the file and the reason.
namespace host {

/// Where saves and preferences live. It need not exist until the first file is written.
const std::filesystem::path& DataFolder();

/// The file's bytes, or nothing when there is no such file.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Gives the file new content. Whatever goes wrong, a crash and a full disk included, the file then
/// holds either the old content or the new, whole.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

/// Renames a file that cannot be parsed to "<name>.damaged", with a number added rather than
/// overwrite an earlier one. Returns the new path.
std::filesystem::path KeepAsideDamaged(const std::filesystem::path& path);

struct FileEntry {
  std::filesystem::path path;
  std::filesystem::file_time_type lastWrite;
};

/// The folder's files with that extension (".dat"), sorted by name. A missing folder has none.
std::vector<FileEntry> ListFiles(const std::filesystem::path& folder, std::string_view extension);

}  // namespace host
