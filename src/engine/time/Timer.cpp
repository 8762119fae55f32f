/*
 * Builds timers by value and starts them. Each setting changes a copy, so a base timer can be kept
 * and varied without touching timers already made from it. Do() turns the settings into a shared
 * entry, adds it to the scheduler's TimerList and returns a handle to it.
 */
#include "engine/time/Timer.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/time/Scheduler.h"
#include "engine/time/TimerList.h"

namespace engine {

Timer After(Duration delay) {
  return Timer(std::max(0.0, delay.Seconds()), -1);
}

Timer Every(Duration period) {
  const double seconds = std::max(0.0, period.Seconds());
  return Timer(seconds, seconds);
}

Timer Timer::Unscaled() const {
  Timer t = *this;
  t.unscaled_ = true;
  return t;
}

Timer Timer::BoundTo(Binding owner) const {
  Timer t = *this;
  t.owner_ = std::move(owner);
  return t;
}

Timer Timer::FirstAtOnce() const {
  Timer t = *this;
  if (t.period_ < 0) return t;  // a one-shot timer has its delay
  t.atOnce_ = true;
  // The run inside Do() stands for the first tick, so the next is a period later: with 0.5 s
  // started at 10, runs fall at 10 and 10.5.
  t.first_ = t.period_;
  return t;
}

Timer Timer::FirstAfter(Duration delay) const {
  Timer t = *this;
  if (t.period_ < 0) return t;
  t.atOnce_ = false;
  t.first_ = std::max(0.0, delay.Seconds());
  return t;
}

TimerHandle Timer::Do(std::function<void()> action) const {
  Scheduler& scheduler = Context::Current().GetScheduler();
  auto entry = std::make_shared<detail::TimerEntry>();
  entry->action = std::move(action);
  entry->due = scheduler.Now(unscaled_) + first_;
  entry->period = period_;
  entry->unscaled = unscaled_;
  entry->binding = owner_;
  TimerHandle handle = scheduler.Timers().Add(entry);
  if (atOnce_ && entry->binding.Alive()) entry->action();
  return handle;
}

}  // namespace engine
