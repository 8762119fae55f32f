#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/time/TimerHandle.h"

namespace engine {
class Component;
class MeshRenderer;
class Object;
}  // namespace engine

// The white blink of a harvested or broken thing as a blow lands; a new blow restarts it.
class HitFlash {
 public:
  // Every renderer under `root`, including inactive ones.
  void Flash(engine::Component& owner, engine::Object& root);
  void Flash(engine::Component& owner, const std::vector<engine::Handle<engine::MeshRenderer>>& renderers);

 private:
  engine::TimerHandle timer_;
};
