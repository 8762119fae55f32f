#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Object;
}

// The one effect instance of a segment asset, made from its template on first use (and again
// once the scene that held it is gone) under the effect container. Each firing moves it and
// restarts it, cutting short a run still playing.
class SegmentEffect {
 public:
  // The instance, made when missing; none without a template.
  static engine::Object* Take(const std::string& templateName, engine::Handle<engine::Object>& instance);
  // Switches the instance on and restarts every particle system in it.
  static void Play(engine::Object& instance);
  // Places, turns (towards `dir` on the ground, when not zero) and scales the instance, then plays it.
  // Hangs the instance on the player at its feet; false when there is no player.
  static bool AttachToPlayer(engine::Object& instance);
  static void PlayAt(engine::Object& instance, engine::Vec3 position, engine::Vec3 dir, engine::Vec3 scale);
};
