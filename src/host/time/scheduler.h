#pragma once

#include <coroutine>
#include <cstdint>
#include <string_view>
#include <vector>

#include "host/core/method.h"
#include "host/time/routine.h"
#include "host/time/time.h"

namespace host {

class Component;

/// Resumes routines and makes delayed calls, each in the order started. Internal to the host.
class Scheduler {
 public:
  RoutineId Start(Component& owner, Routine routine);
  void Stop(const Component& owner, RoutineId id);

  /// Parks the routine that is running.
  void Suspend(std::coroutine_handle<> waiter, const Wait& wait);

  void CallLater(Component& target, std::string_view method, float seconds);
  void CallLater(Object& target, float seconds, decltype(Method::call) call);

  void RunRoutinesAndCalls();
  void RunEndOfFrame();

  /// Not while a routine runs.
  void DropEndedRoutines();

 private:
  struct Task {
    RoutineId id;
    Routine routine;
    std::coroutine_handle<> resumePoint;  ///< In the innermost routine being awaited.
    Component* owner;
    std::uint32_t epoch;  ///< The owner's, when the routine started.
    bool ended = false;
    bool atEndOfFrame = false;
    std::uint64_t parkedInFrame = 0;
    double wakeTime = 0;
    bool (*isOver)(const void*) = nullptr;
    const void* context = nullptr;
  };

  struct DelayedCall {
    Ref<Object> target;
    double time;
    decltype(Method::call) call;
  };

  static bool HasEnded(const Task& task);
  void ResumeDue(bool atEndOfFrame);
  void Resume(std::size_t index);

  const FrameClock& clock_ = PerRun<FrameClock>();
  std::vector<Task> tasks_;  ///< By id. It grows while routines run: hold indices, not references.
  std::size_t running_ = 0;
  std::uint64_t lastId_ = 0;
  bool anyEnded_ = false;
  bool anyAtEndOfFrame_ = false;
  std::vector<DelayedCall> calls_;
};

}  // namespace host
