#pragma once
#include <functional>
#include <memory>

#include "engine/core/Binding.h"

namespace engine {

namespace detail {

struct TimerEntry {
  std::function<void()> action;
  double due = 0;
  double period = -1;  // below zero: fires once
  bool unscaled = false;
  bool cancelled = false;
  Binding binding;
};

}  // namespace detail

// Refers to a running timer; dropping the handle leaves the timer running.
class TimerHandle {
 public:
  TimerHandle() = default;
  explicit TimerHandle(std::weak_ptr<detail::TimerEntry> entry) : entry_(std::move(entry)) {}

  // Safe from inside the timer's own tick, and on a timer that already ended.
  void Cancel();
  // True while the timer will tick again.
  bool Active() const;

 private:
  std::weak_ptr<detail::TimerEntry> entry_;
};

}  // namespace engine
