/*
 * Puts a `Saver` through interrupted and refused writes, then loads to see which number survived.
 * One test forks a child that saves rising numbers until it is killed; the other makes the system
 * refuse writes for the length of a callback. Both count the files in the folder to notice
 * leftovers.
 */
#include "support/mishaps.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "host/math/random.h"

namespace test {
namespace {

namespace fs = std::filesystem;

long CountFiles(const fs::path& folder) {
  return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
}

/// Writing fails after a few bytes.
void OnAFullDisk(const std::function<void()>& work) {
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Lowers only the soft limit; the hard one stays, so the usual limit can be set again.
  const rlimit tiny{4, usual.rlim_max};
  // The signal would otherwise end the process; ignored, it leaves the write to fail with an
  // error.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tiny);
  work();
  setrlimit(RLIMIT_FSIZE, &usual);
}

void WithoutWriteAccess(const fs::path& folder, const std::function<void()>& work) {
  constexpr uid_t kNobody = 65534;
  // Root passes permission checks, so the effective user has to change for the folder to refuse
  // writes.
  const bool isRoot = geteuid() == 0;
  fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
  ASSERT_TRUE(!isRoot || seteuid(kNobody) == 0);
  work();
  ASSERT_TRUE(!isRoot || seteuid(0) == 0);
  fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
}

}  // namespace

int SizeOfRun(const char* variable, int usual) {
  const char* value = std::getenv(variable);
  return value != nullptr ? std::stoi(value) : usual;
}

void ExpectSavesToSurviveKills(const Saver& saver) {
  constexpr std::size_t kSize = sizeof(std::atomic<int>);
  // A shared mapping lets the parent see the child's count after `fork`; ordinary memory would be
  // copied.
  void* shared = mmap(nullptr, kSize, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(shared, MAP_FAILED);
  std::atomic<int>& saved = *new (shared) std::atomic<int>(1);
  saver.save(saved);
  const long files = CountFiles(saver.folder);

  host::Random random(1);
  for (int kills = SizeOfRun("ORVALLO_KILLS", 25); kills > 0; --kills) {
    const int before = saved;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child never leaves this loop. It counts a save only once it has returned.
    for (; child == 0; ++saved) saver.save(saved + 1);

    while (saved == before) ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0);
    std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 5000)));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    const int loaded = saver.load();
    // Killed with `saved` at 7, the child may or may not have finished writing 8, so both are
    // right.
    ASSERT_TRUE(loaded == saved || loaded == saved + 1) << loaded << " after saving " << saved;
    ASSERT_LE(CountFiles(saver.folder), files + 1);
  }
  munmap(shared, kSize);
}

void ExpectSavesToSurviveABadDisk(const Saver& saver) {
  saver.save(1);
  const long files = CountFiles(saver.folder);
  OnAFullDisk([&] { saver.save(2); });
  EXPECT_EQ(saver.load(), 1);
  EXPECT_EQ(CountFiles(saver.folder), files);
  WithoutWriteAccess(saver.folder, [&] { saver.save(3); });
  EXPECT_EQ(saver.load(), 1);
  saver.save(4);
  EXPECT_EQ(saver.load(), 4);
}

}  // namespace test
