#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class Interpolation { Step, Linear, Smooth };

// Keyframes of one value over time. Smooth curves are cubic through the keys (tangents from
// the neighbours, flat at the ends of a clip that does not loop, continuous across the seam
// of one that does). Quaternion curves blend on the shorter arc.
template <class T>
class AnimationCurve {
 public:
  struct Key {
    float time;
    T value;
  };

  // Keys must be in time order. `loop` and `length` shape the tangents at the ends.
  AnimationCurve(std::vector<Key> keys, Interpolation interpolation, bool loop, float length);

  T Sample(float time) const;
  const std::vector<Key>& Keys() const { return keys_; }

 private:
  T Hermite(size_t i, float u) const;

  std::vector<Key> keys_;
  std::vector<T> tangents_;  // per second
  Interpolation interpolation_;
};

extern template class AnimationCurve<Vec3>;
extern template class AnimationCurve<Quat>;

}  // namespace engine
