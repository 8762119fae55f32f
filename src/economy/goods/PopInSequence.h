#pragma once
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/time/TweenSequence.h"

namespace engine {
class Component;
class Object;
}  // namespace engine

// The show animation of the upgrade dialogs: parts of the window grow from nothing one after
// another, timed in steps of a dialog's time unit. Built once, paused; every show restarts it.
class PopInSequence {
 public:
  struct Step {
    engine::Object* part;
    float at;        // in time units
    float duration;  // in time units
  };
  // A call at a time, in time units; a call at 0 runs right after the parts are folded.
  struct Call {
    float at;
    std::function<void()> call;
  };
  void Build(const engine::Component& dialog, float unit, const std::vector<Step>& steps,
             const std::vector<Call>& calls = {});
  void Restart();

 private:
  engine::TweenSequence sequence_;
};
