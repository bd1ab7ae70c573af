/*
 * Runs routines and delayed calls on the game clock. A started routine runs at once up to its
 * first wait, which notes in the running task what to wait for; later passes over the tasks resume
 * those that are due. A routine ends by a flag or an outdated epoch, and its task is erased only
 * after a pass, so indices hold while routines run.
 */
#include "host/time/scheduler.h"

#include <algorithm>

#include "host/core/log.h"
#include "host/core/prefetch.h"
#include "host/core/text.h"
#include "host/scene/component.h"

namespace host {

RoutineId Scheduler::Start(Component& owner, Routine routine) {
  if (!routine.coroutine_) return {};
  const RoutineId id{++lastId_};
  const std::coroutine_handle<> entry = routine.coroutine_;
  tasks_.push_back({id, std::move(routine), entry, &owner, owner.routineEpoch_});
  Resume(tasks_.size() - 1);
  return id;
}

void Scheduler::Stop(const Component& owner, RoutineId id) {
  // Ids only rise and tasks are appended, so the list is sorted and a binary search will do.
  const auto task = std::ranges::lower_bound(tasks_, id, {}, &Task::id);
  if (task != tasks_.end() && task->id == id && task->owner == &owner) task->ended = true;
}

void Scheduler::Suspend(std::coroutine_handle<> waiter, const Wait& wait) {
  Task& task = tasks_[running_];
  task.resumePoint = waiter;
  // Even a wait of zero seconds skips the rest of this frame, as `ResumeDue` passes over tasks
  // parked in it.
  task.parkedInFrame = clock_.frame;
  task.wakeTime = clock_.gameTime + wait.seconds - kTimeTolerance;
  task.atEndOfFrame = wait.atEndOfFrame;
  task.isOver = wait.isOver;
  task.context = wait.context;
  anyAtEndOfFrame_ |= wait.atEndOfFrame;
}

void Scheduler::CallLater(Component& target, std::string_view method, float seconds) {
  Method found = FindMethod(target, method);
  if (!found || !found.parameters.empty()) {
    throw Failure(Format("there is no method \"{}\" without parameters to call later", method));
  }
  CallLater(target, seconds, std::move(found.call));
}

void Scheduler::CallLater(Object& target, float seconds, decltype(Method::call) call) {
  calls_.push_back({target, clock_.gameTime + seconds - kTimeTolerance, std::move(call)});
}

void Scheduler::RunRoutinesAndCalls() {
  ResumeDue(/*atEndOfFrame=*/false);

  // The count is fixed first: a call added by another call waits for the next pass. Each one is
  // moved out before it runs, since an addition may move the vector.
  for (std::size_t i = 0, count = calls_.size(); i < count; ++i) {
    if (calls_[i].time > clock_.gameTime) continue;
    Object* target = std::exchange(calls_[i].target, nullptr).Get();
    const auto call = std::move(calls_[i].call);
    if (target != nullptr && !target->IsDoomed()) Guard(target, [&] { call(*target, nullptr); });
  }
  std::erase_if(calls_, [](const DelayedCall& call) { return !call.target; });
}

void Scheduler::RunEndOfFrame() {
  if (std::exchange(anyAtEndOfFrame_, false)) ResumeDue(/*atEndOfFrame=*/true);
}

void Scheduler::DropEndedRoutines() {
  std::erase_if(tasks_, HasEnded);
  anyEnded_ = false;
}

bool Scheduler::HasEnded(const Task& task) {
  return task.ended || task.epoch != task.owner->routineEpoch_;
}

void Scheduler::ResumeDue(bool atEndOfFrame) {
  for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
    if (i + kLookAhead < count) {
      Prefetch(tasks_[i + kLookAhead].owner);
      Prefetch(tasks_[i + kLookAhead].resumePoint.address());
    }
    const Task& task = tasks_[i];
    if (HasEnded(task)) {
      anyEnded_ = true;
      continue;
    }
    // `RunEndOfFrame` has just cleared this flag, so the pass raises it again for tasks that stay
    // parked.
    anyAtEndOfFrame_ |= task.atEndOfFrame;
    if (task.atEndOfFrame != atEndOfFrame || task.parkedInFrame == clock_.frame ||
        task.wakeTime > clock_.gameTime) {
      continue;
    }
    if (task.isOver != nullptr) {
      bool over = false;
      if (!Guard(task.owner, [&] { over = task.isOver(task.context); })) tasks_[i].ended = true;
      // The condition may have started routines and moved the tasks, so the task is looked up by
      // index again.
      if (!over || HasEnded(tasks_[i])) continue;
    }
    Resume(i);
  }
  if (anyEnded_) DropEndedRoutines();
}

void Scheduler::Resume(std::size_t index) {
  // A routine may start another one. The outer index comes back afterwards, so that the outer
  // routine's next wait parks its own task.
  const std::size_t interrupted = std::exchange(running_, index);
  tasks_[index].resumePoint.resume();
  running_ = interrupted;

  Task& task = tasks_[index];
  if (!task.routine.coroutine_.done()) return;
  task.ended = anyEnded_ = true;
  Guard(task.owner, [&] { task.routine.await_resume(); });
}

}  // namespace host
