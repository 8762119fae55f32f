#pragma once
#include <string>
#include <vector>

#include "engine/assets/FieldReader.h"
#include "engine/core/Math.h"

namespace engine {

// What a state plays: one clip, or a blend of motions driven by parameters. Clips are
// numbered in the order they appear, so a state can keep one list of them.
struct Motion {
  enum class Kind { None, Clip, Blend1D, Blend2D };
  struct Child;

  Kind kind = Kind::None;
  int clip = -1;                // Clip: index into the state's clip list
  int parameterX = -1;          // Blend1D, Blend2D
  int parameterY = -1;          // Blend2D
  std::vector<Child> children;  // Blend1D sorted by threshold

  // Adds `weight` shared among the clips this motion plays to `weights` (one per clip).
  void Weigh(const std::vector<float>& parameters, float weight, std::vector<float>& weights) const;
};

struct Motion::Child {
  Motion motion;
  float threshold = 0;  // Blend1D
  Vec2 position{0};     // Blend2D
};

// Reads {"clip": "Run"} or {"blend": "1d", "parameter": "MoveY", "children": [{"threshold": 0,
// "clip": "Idle"}, ...]} or {"blend": "2d", "parameters": ["MoveX", "MoveY"], "children":
// [{"position": [0, 1], "clip": "Run"}, ...]}. Clip keys are appended to `clips`; `parameter`
// turns a name into its index (or fails).
Motion ReadMotion(const Json& j, const FieldContext& at, std::vector<std::string>& clips,
                  const std::function<int(const Json&, const FieldContext&)>& parameter);

}  // namespace engine
