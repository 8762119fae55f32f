#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/time/Duration.h"
#include "engine/time/TaskState.h"

namespace engine {

// Something a task awaits from the scheduler: a delay, the next frame, or a condition.
// Only tasks can await it; they resume inside Scheduler::TickTimers.
class Wait {
 public:
  bool await_ready() const;
  template <class P>
  void await_suspend(std::coroutine_handle<P> frame) {
    task_ = frame.promise().state;
    Suspend();
  }
  void await_resume();

 private:
  enum class Kind { GameDelay, RealDelay, Frame, Until };
  friend Wait Delay(Duration delay);
  friend Wait RealDelay(Duration delay);
  friend Wait NextFrame();
  friend Wait WaitUntil(std::function<bool()> condition);
  Wait(Kind kind, double seconds, std::function<bool()> condition = {})
      : kind_(kind), seconds_(seconds), condition_(std::move(condition)) {}
  void Suspend();

  Kind kind_;
  double seconds_;
  std::function<bool()> condition_;
  std::shared_ptr<detail::TaskStateBase> task_;
};

// Game time: stops while the game is paused or at time scale 0. Always waits at least until
// the next tick.
Wait Delay(Duration delay);
// Real time.
Wait RealDelay(Duration delay);
inline Wait Milliseconds(int64_t milliseconds) {
  return Delay(std::chrono::milliseconds(milliseconds));
}
Wait NextFrame();
// Checked now, then once a frame; an exception from the condition is thrown into the task.
Wait WaitUntil(std::function<bool()> condition);

}  // namespace engine
