/*
 * Blends joint transforms in three ways: between two poses, by layering a difference on top of a
 * base, and by a weighted sum over many poses. The sum needs Reset first, because that fixes the
 * joint count Add and Finish work within, then the Adds, then Finish, which divides by the total
 * weight.
 */
#include "engine/animation/JointPose.h"

namespace engine {

JointPose Mix(const JointPose& a, const JointPose& b, float t) {
  if (t <= 0) return a;
  if (t >= 1) return b;
  return {glm::mix(a.position, b.position, t), glm::slerp(a.rotation, b.rotation, t),
          glm::mix(a.scale, b.scale, t)};
}

JointPose AddDifference(const JointPose& base, const JointPose& layer, const JointPose& reference, float t) {
  const Quat delta = glm::normalize(glm::inverse(reference.rotation) * layer.rotation);
  // The floor keeps a zero reference scale from dividing by zero. A reference of 2 and a layer of
  // 3 give a ratio of 1.5, so t = 0.5 multiplies the base scale by 1.25.
  const Vec3 scaleRatio = layer.scale / glm::max(glm::abs(reference.scale), Vec3(1e-6f));
  return {base.position + (layer.position - reference.position) * t,
          glm::normalize(base.rotation * glm::slerp(Quat(1, 0, 0, 0), delta, t)),
          base.scale * glm::mix(Vec3(1), scaleRatio, t)};
}

void PoseAccumulator::Reset(size_t joints) {
  positions_.assign(joints, Vec3(0));
  rotations_.assign(joints, Vec4(0));
  scales_.assign(joints, Vec3(0));
  total_ = 0;
}

void PoseAccumulator::Add(const Pose& pose, float weight) {
  if (weight <= 0) return;
  total_ += weight;
  for (size_t i = 0; i < pose.size() && i < positions_.size(); ++i) {
    positions_[i] += pose[i].position * weight;
    scales_[i] += pose[i].scale * weight;
    Vec4 q(pose[i].rotation.x, pose[i].rotation.y, pose[i].rotation.z, pose[i].rotation.w);
    // q and -q are the same turn; keep them on one side so they do not cancel out.
    if (glm::dot(q, rotations_[i]) < 0) q = -q;
    rotations_[i] += q * weight;
  }
}

void PoseAccumulator::Finish(Pose& out) const {
  if (total_ <= 0) return;
  for (size_t i = 0; i < out.size() && i < positions_.size(); ++i) {
    out[i].position = positions_[i] / total_;
    out[i].scale = scales_[i] / total_;
    const Vec4 q = rotations_[i];
    const float length = glm::length(q);
    // Normalising removes the total weight from the rotation, so no division is needed. A sum near
    // zero has no usable direction, and the joint keeps its old rotation.
    if (length > 1e-6f) out[i].rotation = glm::normalize(Quat(q.w, q.x, q.y, q.z));
  }
}

}  // namespace engine
