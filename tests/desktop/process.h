#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "support/host_test.h"

namespace test {

/// Waits in real time. False only after far longer than the busiest machine needs.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);

/// Empty when there is no such file.
std::string ContentOf(const std::filesystem::path& file);

/// Another program, which does not outlive this object or the test.
class Process {
 public:
  /// It gets only `PATH` and the given `NAME=value` variables, so it cannot reach the user's
  /// display or speakers. All that it prints goes to `outputFile`.
  Process(const Lines& command, Lines variables, std::filesystem::path outputFile);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process() { Stop(); }

  /// The exit status, or -1 when it crashed or would not end.
  int Wait();

  /// Sends SIGTERM, and waits.
  int Stop();

  /// The complete lines so far.
  Lines Output() const;

 private:
  std::filesystem::path outputFile_;
  pid_t id_ = 0;
  std::optional<int> status_;
};

}  // namespace test
