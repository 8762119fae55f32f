#pragma once
#include <functional>

#include "engine/core/Binding.h"
#include "engine/time/Duration.h"
#include "engine/time/TimerHandle.h"

namespace engine {

// How a timer runs, built up before Do():
//   Every(0.1s).BoundTo(*this).Do([this] { CollectOne(); });
//   After(2s).Unscaled().Do([] { ... });
// Timers follow game time unless Unscaled(). A periodic timer fires once for every period
// that passed, so a long frame catches up; a period of zero fires once a frame. A timer made
// inside another's tick first fires on a later tick.
class Timer {
 public:
  // Real time: runs on while the game is paused or slowed.
  Timer Unscaled() const;
  // Ends when `owner` is destroyed; runs on while it is inactive. Unbound timers run for the
  // life of the context.
  Timer BoundTo(Binding owner) const;
  // Periodic timers: the first tick runs inside Do(), or after `delay` instead of one period.
  Timer FirstAtOnce() const;
  Timer FirstAfter(Duration delay) const;

  // Starts the timer in the running context.
  TimerHandle Do(std::function<void()> action) const;

 private:
  friend Timer After(Duration delay);
  friend Timer Every(Duration period);
  Timer(double first, double period) : first_(first), period_(period) {}

  double first_;
  double period_;  // below zero: once
  bool unscaled_ = false;
  bool atOnce_ = false;
  Binding owner_;
};

Timer After(Duration delay);
Timer Every(Duration period);

}  // namespace engine
