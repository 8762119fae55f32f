#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/time/TimerHandle.h"

namespace engine {

// The running timers of a scheduler, in the order they started.
class TimerList {
 public:
  using ErrorSink = std::function<void(std::exception_ptr)>;

  TimerHandle Add(std::shared_ptr<detail::TimerEntry> entry);
  // Fires what is due at these clock readings. Timers added meanwhile wait for the next tick.
  void Tick(double gameNow, double realNow, const ErrorSink& onError);
  void Clear();

 private:
  void FireDue(detail::TimerEntry& entry, double now, const ErrorSink& onError);

  std::vector<std::shared_ptr<detail::TimerEntry>> entries_;
};

}  // namespace engine
