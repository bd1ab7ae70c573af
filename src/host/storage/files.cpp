/*
 * Reads, replaces, renames and lists files, and turns system errors into a `Failure` through
 * `Fail`. `ReplaceFile` rests on its order of steps: write a temporary file, sync it, rename it
 * over the target, then sync the folder. `OpenFile` closes its descriptor on every way out,
 * exceptions included.
 */
#include "host/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include "host/environment.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// The error number comes in by value, so building the message cannot change it through `errno`.
[[noreturn]] void Fail(std::string_view action, const fs::path& path, int error) {
  throw Failure(
      Format("cannot {} {}: {}", action, path.string(), std::generic_category().message(error)));
}

class OpenFile {
 public:
  // The mode matters only when the file is created, and the umask reduces it. After a failed open
  // the caller must read `errno` before any other call.
  OpenFile(const fs::path& path, int flags)
      : descriptor_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (IsOpen()) close(descriptor_);
  }

  bool IsOpen() const { return descriptor_ >= 0; }
  int Descriptor() const { return descriptor_; }

 private:
  int descriptor_;
};

/// Returns the system's error number, or 0.
int WriteAndSync(const fs::path& path, std::string_view bytes) {
  const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (!file.IsOpen()) return errno;
  while (!bytes.empty()) {
    const ssize_t written = write(file.Descriptor(), bytes.data(), bytes.size());
    // The value is copied before `file` is destroyed, so `close` cannot alter it. An interrupted
    // write is tried again.
    if (written < 0 && errno != EINTR) return errno;
    // A write may take only part: after 4,096 of 10,000 bytes, the next turn offers the remaining
    // 5,904.
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  // Without this sync, a crash could leave the new name in place with its content not yet on the
  // disk.
  return fsync(file.Descriptor()) == 0 ? 0 : errno;
}

}  // namespace

const fs::path& DataFolder() { return Env().dataFolder; }

std::optional<std::string> ReadFile(const fs::path& path) {
  const OpenFile file(path, O_RDONLY);
  // Only a missing file counts as nothing; a refused permission, for example, throws. An empty
  // file gives an empty string.
  if (!file.IsOpen() && errno == ENOENT) return std::nullopt;
  if (!file.IsOpen()) Fail("open", path, errno);

  std::string bytes;
  std::array<char, 1 << 14> chunk{};
  // Zero means the end of the file. A negative count enters the loop, where an interruption leads
  // to another read.
  while (const ssize_t count = read(file.Descriptor(), chunk.data(), chunk.size())) {
    if (count < 0 && errno != EINTR) Fail("read", path, errno);
    if (count > 0) bytes.append(chunk.data(), static_cast<std::size_t>(count));
  }
  return bytes;
}

void ReplaceFile(const fs::path& path, std::string_view bytes) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
  std::error_code creation;
  fs::create_directories(folder, creation);
  if (creation) Fail("create the folder", folder, creation.value());

  // Always the same name, so that what a crash leaves behind is reused and never piles up.
  const fs::path temporary = path.string() + ".tmp";
  int error = WriteAndSync(temporary, bytes);
  // The temporary file is in the target's folder, so the rename stays within one file system and
  // replaces the old file in a single step.
  if (error == 0 && rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    unlink(temporary.c_str());
    Fail("write", path, error);
  }

  // Some file systems cannot sync a folder. The file is whole either way.
  const OpenFile directory(folder, O_RDONLY | O_DIRECTORY);
  if (directory.IsOpen()) fsync(directory.Descriptor());
}

fs::path KeepAsideDamaged(const fs::path& path) {
  std::error_code ignored;
  fs::path aside = path.string() + ".damaged";
  // `rename` would silently overwrite, so a free name is sought first: `a.dat.damaged`, then
  // `a.dat.damaged.2`, then `.3`.
  for (int number = 2; fs::exists(aside, ignored); ++number) {
    aside = Format("{}.damaged.{}", path.string(), number);
  }
  if (rename(path.c_str(), aside.c_str()) != 0) Fail("set aside", path, errno);
  return aside;
}

std::vector<FileEntry> ListFiles(const fs::path& folder, std::string_view extension) {
  std::error_code error;
  const fs::directory_iterator entries(folder, error);
  if (error == std::errc::no_such_file_or_directory) return {};
  if (error) Fail("list", folder, error.value());

  std::vector<FileEntry> files;
  for (const fs::directory_entry& entry : entries) {
    // A file that vanishes during the listing does not throw here: it is skipped, or listed with
    // the earliest possible time.
    if (entry.path().extension() != extension || !entry.is_regular_file(error)) continue;
    files.push_back({entry.path(), entry.last_write_time(error)});
  }
  std::ranges::sort(files, {}, &FileEntry::path);
  return files;
}

}  // namespace host
