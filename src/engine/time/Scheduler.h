#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/time/TaskRunner.h"
#include "engine/time/TimerList.h"
#include "engine/time/TweenList.h"

namespace engine {

class Context;
class Tracked;

// Timers, tweens and tasks of one context, advanced only by its Clock. Game code reaches it
// through After/Every, To/Sequence and Task; the frame calls the two ticks.
class Scheduler {
 public:
  using ErrorSink = std::function<void(std::exception_ptr)>;

  explicit Scheduler(Context& context);
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Runs what was posted, ends cancelled tasks, then fires due timers and resumes tasks.
  void TickTimers();
  // Plays tweens and sequences by this frame's game or real delta.
  void TickTweens();

  // Runs `fn` on the main thread at the next TickTimers, never inside the call that posts it.
  // Safe from any thread.
  void Post(std::function<void()> fn);

  // Where exceptions go that escape a timer, tween callback, posted function or a task nobody
  // awaits. By default they are logged as errors.
  void SetErrorSink(ErrorSink sink);

  // Ends the tasks bound to objects that are being destroyed, while those objects still exist.
  // The world calls it before deleting objects.
  void EndTasksOfDestroyed();
  // Ends everything without running more game code; the context calls it before the world goes.
  void Shutdown();

  // Seconds since launch on the game or the real clock.
  double Now(bool unscaled) const;

  TimerList& Timers() { return timers_; }
  TweenList& Tweens() { return tweens_; }
  TaskRunner& Tasks() { return tasks_; }

 private:
  void RunPosted();
  void Report(std::exception_ptr error) const;

  Context& context_;
  TimerList timers_;
  TweenList tweens_;
  TaskRunner tasks_;
  ErrorSink sink_;
  std::mutex postMutex_;
  std::vector<std::function<void()>> posted_;
};

}  // namespace engine
