/*
 * Runs another program as a child whose output goes to a file, and waits for conditions in real
 * time. The constructor forks and starts it, Wait collects its status once and keeps it, and Stop
 * asks it to end first. Output reads the file again on each call.
 */
#include "process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace test {
namespace {

using namespace std::chrono_literals;

// The pointers borrow from the words, which must outlive the list.
std::vector<char*> NullEnded(const Lines& words) {
  std::vector<char*> list;
  for (const std::string& word : words) list.push_back(const_cast<char*>(word.c_str()));
  list.push_back(nullptr);
  return list;
}

}  // namespace

bool Eventually(const std::function<bool()>& condition) {
  const auto limit = std::chrono::steady_clock::now() + 2min;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

std::string ContentOf(const std::filesystem::path& file) {
  std::ostringstream content;
  content << std::ifstream(file, std::ios::binary).rdbuf();
  return content.str();
}

Process::Process(const Lines& command, Lines variables, std::filesystem::path outputFile)
    : outputFile_(std::move(outputFile)) {
  if (const char* path = std::getenv("PATH")) variables.push_back(std::string("PATH=") + path);
  // Built before the fork, as the child of a threaded program should not allocate.
  const std::vector<char*> arguments = NullEnded(command);
  const std::vector<char*> environment = NullEnded(variables);
  const int output = open(outputFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  id_ = fork();
  if (id_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    execvpe(arguments[0], arguments.data(), environment.data());
    // Skips the exit handlers and stream buffers that the child has copied from the test.
    _exit(127);
  }
  close(output);
  if (id_ < 0) throw host::Failure("cannot start " + command[0]);
}

int Process::Wait() {
  if (status_) return *status_;
  int result = 0;
  if (!Eventually([&] { return waitpid(id_, &result, WNOHANG) == id_; })) {
    kill(id_, SIGKILL);
    waitpid(id_, &result, 0);
  }
  status_ = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
  return *status_;
}

int Process::Stop() {
  // Once collected, the id may belong to another process.
  if (!status_) kill(id_, SIGTERM);
  return Wait();
}

Lines Process::Output() const {
  std::istringstream text(ContentOf(outputFile_));
  Lines lines;
  // A last line without its newline reaches the end of the text and is left out.
  for (std::string line; std::getline(text, line) && !text.eof();) lines.push_back(line);
  return lines;
}

}  // namespace test
