#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace desktop {

/// Mutes standard error while it lives. The system's libraries complain there about every device
/// that they try in vain, where the player should get one line from us.
class QuietErrors {
 public:
  QuietErrors() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (kept_ >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  QuietErrors(const QuietErrors&) = delete;
  QuietErrors& operator=(const QuietErrors&) = delete;
  ~QuietErrors() {
    dup2(kept_, STDERR_FILENO);
    close(kept_);
  }

 private:
  int kept_ = dup(STDERR_FILENO);
};

}  // namespace desktop
