/*
 * Reuses the memory of coroutine frames and hands a waiting coroutine to the scheduler of the run.
 * Each freed frame goes to an idle list for its size in 64-byte steps, and a later routine of a
 * like size takes it from there.
 */
#include "host/time/routine.h"

#include <array>
#include <vector>

#include "host/core/per_run.h"
#include "host/time/scheduler.h"

namespace host {
namespace {

constexpr std::size_t kSizeStep = 64;

#ifdef __SANITIZE_ADDRESS__
constexpr std::size_t kRecycledSizes = 0;  // Recycling would hide a use after free.
#else
constexpr std::size_t kRecycledSizes = 32;
#endif

/// Idle coroutine frames, by size in steps.
struct IdleFrames : std::array<std::vector<void*>, kRecycledSizes> {
  ~IdleFrames() {
    for (const auto& frames : *this) {
      for (void* frame : frames) ::operator delete(frame);
    }
  }
} idleFrames;

std::size_t StepsFor(std::size_t size) { return (size + kSizeStep - 1) / kSizeStep; }

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
  const std::size_t steps = StepsFor(size);
  // A frame of 100 bytes takes 2 steps and so gets 128 bytes. Any frame of 65 to 128 bytes fits
  // the same block, whichever routine left it.
  const std::size_t rounded = steps * kSizeStep;
  if (steps >= idleFrames.size() || idleFrames[steps].empty()) return ::operator new(rounded);
  void* frame = idleFrames[steps].back();
  idleFrames[steps].pop_back();
  return frame;
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) {
  const std::size_t steps = StepsFor(size);
  if (steps >= idleFrames.size()) return ::operator delete(frame);
  idleFrames[steps].push_back(frame);
}

void Wait::await_suspend(std::coroutine_handle<> waiter) const {
  PerRun<Scheduler>().Suspend(waiter, *this);
}

}  // namespace host
