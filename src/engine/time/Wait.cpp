/*
 * Lets a task sleep by turning each Wait into a timer entry whose action resumes it. await_suspend
 * stores the task and calls Suspend, and await_resume clears the wait once the task runs again.
 */
#include "engine/time/Wait.h"

#include <utility>

#include "engine/time/Scheduler.h"
#include "engine/time/TaskRunner.h"
#include "engine/time/TimerList.h"

namespace engine {

Wait Delay(Duration delay) {
  return Wait(Wait::Kind::GameDelay, delay.Seconds());
}

Wait RealDelay(Duration delay) {
  return Wait(Wait::Kind::RealDelay, delay.Seconds());
}

Wait NextFrame() {
  return Wait(Wait::Kind::Frame, 0);
}

Wait WaitUntil(std::function<bool()> condition) {
  return Wait(Wait::Kind::Until, 0, std::move(condition));
}

bool Wait::await_ready() const {
  return kind_ == Kind::Until && condition_();
}

void Wait::Suspend() {
  Scheduler& scheduler = *task_->scheduler;
  auto entry = std::make_shared<detail::TimerEntry>();
  // Frame and Until use the real clock, so they go on while game time stands still.
  entry->unscaled = kind_ != Kind::GameDelay;
  entry->due = scheduler.Now(entry->unscaled) + seconds_;
  std::shared_ptr<detail::TaskStateBase> task = task_;
  if (kind_ == Kind::Until) {
    // Period 0 makes the timer test the condition once per tick.
    entry->period = 0;
    entry->action = [task, condition = condition_, &scheduler] {
      try {
        if (!condition()) return;
      } catch (...) {
        task->waitError = std::current_exception();
      }
      // Cancelled before resuming, because await_resume clears task->wait and the polling timer
      // would run on.
      task->wait.Cancel();
      scheduler.Tasks().Resume(task);
    };
  } else {
    entry->action = [task, &scheduler] { scheduler.Tasks().Resume(task); };
  }
  task_->suspended = true;
  task_->wait = scheduler.Timers().Add(entry);
}

void Wait::await_resume() {
  // No task was stored if await_ready returned true, as nothing was suspended.
  if (!task_) return;
  task_->suspended = false;
  task_->wait = {};
  if (auto error = std::exchange(task_->waitError, nullptr)) std::rethrow_exception(error);
}

}  // namespace engine
