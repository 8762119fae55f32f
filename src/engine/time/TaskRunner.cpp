/*
 * Tracks the state of each started task and decides whether its coroutine is resumed, finished or
 * cancelled. Awaiting tasks form a chain, linked upwards by awaiter and downwards by awaiting, and
 * cancellation acts on the chain below the cancelled task. Finish and Cancel both clear the frame
 * and set done, which makes later resumes and cancels do nothing. Awaiters of cancelled tasks and
 * unawaited errors are queued for WakeAwaiters and ReportErrors.
 */
#include "engine/time/TaskRunner.h"

#include <algorithm>
#include <utility>

#include "engine/time/TaskState.h"

namespace engine {

using detail::TaskStateBase;

TaskRunner::~TaskRunner() {
  Shutdown();
}

void TaskRunner::Track(std::shared_ptr<TaskStateBase> task) {
  tasks_.push_back(std::move(task));
}

size_t TaskRunner::Count() const {
  return static_cast<size_t>(std::count_if(tasks_.begin(), tasks_.end(), [](auto& t) { return !t->done; }));
}

// Climbs the awaiters and keeps the last match, or null. If A awaits B, B awaits C, and both A and
// C are cancelled, the result is A, whose cancellation also ends B and C.
std::shared_ptr<TaskStateBase> TaskRunner::OutermostCancelled(const std::shared_ptr<TaskStateBase>& task) {
  std::shared_ptr<TaskStateBase> found;
  for (auto t = task; t; t = t->awaiter.lock())
    if (t->CancelRequested()) found = t;
  return found;
}

bool TaskRunner::FullySuspended(const TaskStateBase& task) {
  for (const TaskStateBase* t = &task; t && !t->done; t = t->awaiting.get())
    if (!t->suspended) return false;
  return true;
}

void TaskRunner::Resume(const std::shared_ptr<TaskStateBase>& task) {
  if (task->done || !task->frame) return;
  if (auto cancelled = OutermostCancelled(task)) {
    // If code in the chain is still running, the task is left asleep for a later sweep to cancel.
    if (FullySuspended(*cancelled)) Cancel(cancelled);
    return;
  }
  task->frame.resume();
}

std::coroutine_handle<> TaskRunner::Finish(const std::shared_ptr<TaskStateBase>& task) {
  // Both handles are taken out of the state before the frame is destroyed, so nothing can reach a
  // dead frame through it.
  std::coroutine_handle<> frame = std::exchange(task->frame, {});
  std::coroutine_handle<> next = std::exchange(task->continuation, {});
  std::shared_ptr<TaskStateBase> awaiter = task->awaiter.lock();
  task->done = true;
  frame.destroy();
  if (next && awaiter) {
    // A cancelled awaiter is not woken: the next sweep ends it.
    if (OutermostCancelled(awaiter)) return std::noop_coroutine();
    // Returned through await_suspend, so the awaiter continues at once, within the same resume.
    return next;
  }
  if (task->error) failed_.push_back(task);
  return std::noop_coroutine();
}

void TaskRunner::Cancel(const std::shared_ptr<TaskStateBase>& task) {
  if (task->done) return;
  // The awaited task goes first, with its links back cut so that it does not queue this one to be
  // woken.
  if (auto inner = std::exchange(task->awaiting, nullptr)) {
    inner->continuation = {};
    inner->awaiter.reset();
    Cancel(inner);
  }
  task->done = true;
  // An awaiter gets this from await_resume when it wakes.
  task->error = std::make_exception_ptr(TaskCancelled());
  task->wait.Cancel();
  std::coroutine_handle<> frame = std::exchange(task->frame, {});
  std::coroutine_handle<> next = std::exchange(task->continuation, {});
  std::shared_ptr<TaskStateBase> awaiter = task->awaiter.lock();
  if (frame) frame.destroy();
  // Queued, not resumed here, so no task code runs on in the middle of a sweep.
  if (next && awaiter) toWake_.push_back(awaiter);
}

void TaskRunner::Sweep() {
  // Index loop: destroying a frame may start tasks.
  for (size_t i = 0; i < tasks_.size(); ++i) {
    // A copy, because tasks started during Cancel can reallocate the vector.
    std::shared_ptr<TaskStateBase> task = tasks_[i];
    if (!task->done && task->CancelRequested() && FullySuspended(*task)) Cancel(task);
  }
  std::erase_if(tasks_, [](const auto& t) { return t->done; });
}

void TaskRunner::WakeAwaiters() {
  std::vector<std::shared_ptr<TaskStateBase>> wake;
  // Awaiters queued while these run wait for the next call.
  wake.swap(toWake_);
  for (auto& task : wake)
    if (!task->done && task->suspended) Resume(task);
}

void TaskRunner::ReportErrors(const ErrorSink& sink) {
  std::vector<std::shared_ptr<TaskStateBase>> failed;
  failed.swap(failed_);
  for (auto& task : failed) {
    // The outcome may have been read through Result since the task failed.
    if (task->observed) continue;
    try {
      // Rethrown just to learn its type: a task that let TaskCancelled escape ends quietly.
      std::rethrow_exception(task->error);
    } catch (const TaskCancelled&) {
      continue;
    } catch (...) {
    }
    task->observed = true;
    sink(task->error);
  }
}

void TaskRunner::Shutdown() {
  // Destructors in a frame may start new tasks, so this repeats until none are left.
  while (!tasks_.empty()) {
    std::vector<std::shared_ptr<TaskStateBase>> tasks;
    tasks.swap(tasks_);
    for (auto& task : tasks) {
      task->done = true;
      task->continuation = {};
      task->awaiting = nullptr;
      if (auto frame = std::exchange(task->frame, {})) frame.destroy();
    }
  }
  toWake_.clear();
  failed_.clear();
}

}  // namespace engine
