#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Context;
}

// The walking graphs of the enemy areas, one per graph name, each defined over the areas that
// use it and built by the engine the first time an enemy walks it.
class EnemyNavigation {
 public:
  // Spawn points this far apart from the area's edge still find ground around them.
  static constexpr float kMargin = 6;

  // Defines the graph when it is new. Without a registered area of that name it covers
  // kFallbackHalfSize around `near`.
  static void EnsureGraph(engine::Context& context, const std::string& graphName, engine::Vec3 near);
  static constexpr float kFallbackHalfSize = 20;
};
