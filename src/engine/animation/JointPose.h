#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// The local transform an animation gives one joint.
struct JointPose {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1};
};

using Pose = std::vector<JointPose>;

// `a` moved towards `b` by `t` (0..1).
JointPose Mix(const JointPose& a, const JointPose& b, float t);
// `base` with `t` of the change that takes `reference` to `layer`.
JointPose AddDifference(const JointPose& base, const JointPose& layer, const JointPose& reference, float t);

// Weighted sum of poses: add each with its weight, then Finish() once.
class PoseAccumulator {
 public:
  void Reset(size_t joints);
  void Add(const Pose& pose, float weight);
  // Writes the normalised sum into `out`; joints nothing was added to stay as they are.
  void Finish(Pose& out) const;

 private:
  std::vector<Vec3> positions_;
  std::vector<Vec4> rotations_;
  std::vector<Vec3> scales_;
  float total_ = 0;
};

}  // namespace engine
