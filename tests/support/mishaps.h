#pragma once

#include <filesystem>
#include <functional>

/// What can happen to a program while it saves.
namespace test {

/// The number in that environment variable, by which `scripts/stress` asks for more of a test.
int SizeOfRun(const char* variable, int usual);

/// A saved number, and the folder that its file is in.
struct Saver {
  std::filesystem::path folder;
  std::function<void(int)> save;
  std::function<int()> load;
};

/// Again and again, kills a copy of this process at a random moment while it saves one number after
/// another. Expects the last whole save or the next one to load, and no litter to pile up.
void ExpectSavesToSurviveKills(const Saver& saver);

/// Saves to a full disk, and to a folder that may not be written to. Expects the earlier save to
/// load each time, and saving to work again afterwards. What is logged is the caller's to check.
void ExpectSavesToSurviveABadDisk(const Saver& saver);

}  // namespace test
