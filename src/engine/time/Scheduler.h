#pragma once

namespace engine {

class Context;

// Timers, tweens and tasks on the game and real clocks.
class Scheduler {
 public:
  explicit Scheduler(Context& context);
  ~Scheduler();
  // Runs due timers and resumes tasks; then advances tweens.
  void TickTimers();
  void TickTweens();

 private:
  Context& context_;
};

}  // namespace engine
