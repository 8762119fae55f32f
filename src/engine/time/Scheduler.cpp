/*
 * Advances the timers, tweens and tasks of a context from its clock, in two separate ticks.
 * Exceptions caught along the way go through Report to a single sink. Posted functions wait in a
 * locked queue until the next timer tick. The detail functions at the end connect task coroutines
 * to their scheduler.
 */
#include "engine/time/Scheduler.h"

#include "engine/Context.h"
#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "engine/time/Task.h"

namespace engine {

namespace {

void LogUnhandled(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    LogError("unhandled exception in a scheduled call: {}", e.what());
  } catch (...) {
    LogError("unhandled exception in a scheduled call");
  }
}

}  // namespace

Scheduler::Scheduler(Context& context) : context_(context), sink_(LogUnhandled) {}

Scheduler::~Scheduler() {
  Shutdown();
}

void Scheduler::TickTimers() {
  // The order matters: a cancellation requested by a posted function is seen by the sweep,
  // awaiters queued by the sweep wake in this same tick, and errors are reported last so that
  // failures from the timers are included.
  RunPosted();
  tasks_.Sweep();
  tasks_.WakeAwaiters();
  const Clock& clock = context_.GetClock();
  timers_.Tick(clock.Time(), clock.RealTime(), [this](std::exception_ptr e) { Report(e); });
  tasks_.ReportErrors([this](std::exception_ptr e) { Report(e); });
}

void Scheduler::TickTweens() {
  const Clock& clock = context_.GetClock();
  tweens_.Tick(clock.Delta(), clock.RealDelta(), [this](std::exception_ptr e) { Report(e); });
}

void Scheduler::Post(std::function<void()> fn) {
  std::lock_guard lock(postMutex_);
  posted_.push_back(std::move(fn));
}

void Scheduler::RunPosted() {
  std::vector<std::function<void()>> run;
  {
    std::lock_guard lock(postMutex_);
    // Swapped out so the functions run without the lock. One that calls Post would otherwise
    // deadlock; its new function waits for the next tick.
    run.swap(posted_);
  }
  for (auto& fn : run) {
    try {
      fn();
    } catch (...) {
      Report(std::current_exception());
    }
  }
}

void Scheduler::SetErrorSink(ErrorSink sink) {
  // An empty sink brings back logging, so sink_ can be called without a check.
  sink_ = sink ? std::move(sink) : ErrorSink(LogUnhandled);
}

void Scheduler::Report(std::exception_ptr error) const {
  sink_(std::move(error));
}

void Scheduler::EndTasksOfDestroyed() {
  // Awaiters of the tasks ended here stay queued until the next TickTimers.
  tasks_.Sweep();
}

void Scheduler::Shutdown() {
  tasks_.Shutdown();
  timers_.Clear();
  tweens_.Clear();
  // Declared before the lock so it is destroyed after the unlock: destructors of captured values
  // may then call Post.
  std::vector<std::function<void()>> dropped;
  std::lock_guard lock(postMutex_);
  dropped.swap(posted_);
}

double Scheduler::Now(bool unscaled) const {
  const Clock& clock = context_.GetClock();
  return unscaled ? clock.RealTime() : clock.Time();
}

namespace detail {

Scheduler& TrackTask(std::shared_ptr<TaskStateBase> state) {
  Scheduler& scheduler = Context::Current().GetScheduler();
  scheduler.Tasks().Track(std::move(state));
  return scheduler;
}

std::coroutine_handle<> FinishTask(const std::shared_ptr<TaskStateBase>& state) {
  // Uses the scheduler recorded when the task started, even if another context is current by now.
  return state->scheduler->Tasks().Finish(state);
}

}  // namespace detail

}  // namespace engine
