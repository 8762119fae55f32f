/*
 * Evaluates keyframed curves of vectors or rotations. The constructor prepares the keys once: it
 * aligns quaternion signs, then derives a tangent per key for smooth curves. Sample finds the pair
 * of keys around a time and either holds, blends or hands over to Hermite, which uses those
 * tangents. Keys must arrive sorted by time, as both the tangents and the binary search depend on
 * it.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>

namespace engine {

namespace {

Vec3 Lerp(const Vec3& a, const Vec3& b, float t) {
  return glm::mix(a, b, t);
}
Quat Lerp(const Quat& a, const Quat& b, float t) {
  return glm::slerp(a, b, t);
}
Vec3 Finish(const Vec3& v) {
  return v;
}
Quat Finish(const Quat& q) {
  // A weighted sum of quaternions loses unit length, so Hermite's result is scaled back before it
  // is used as a rotation.
  return glm::normalize(q);
}

// Slope through key i from its neighbours, weighted by how far each one lies.
template <class T>
T Slope(const T& before, float dtBefore, const T& at, const T& after, float dtAfter) {
  // The nearer neighbour counts more. Going from 0 to 2 in 1 second and on to 5 in 3 seconds gives
  // slopes 2 and 1, and (2 * 3 + 1 * 1) / 4 = 1.75.
  const T inSlope = (at - before) * (1 / dtBefore);
  const T outSlope = (after - at) * (1 / dtAfter);
  return (inSlope * dtAfter + outSlope * dtBefore) * (1 / (dtBefore + dtAfter));
}

}  // namespace

template <class T>
AnimationCurve<T>::AnimationCurve(std::vector<Key> keys, Interpolation interpolation, bool loop, float length)
    : keys_(std::move(keys)), interpolation_(interpolation) {
  // q and -q are the same rotation, but blending across opposite signs takes the long way round.
  // Going upwards compares each key with a neighbour that is already aligned.
  if constexpr (std::is_same_v<T, Quat>) {
    for (size_t i = 1; i < keys_.size(); ++i)
      if (glm::dot(keys_[i - 1].value, keys_[i].value) < 0) keys_[i].value = -keys_[i].value;
  }
  const size_t n = keys_.size();
  tangents_.assign(n, T{} * 0.f);
  if (interpolation_ != Interpolation::Smooth || n < 2) return;
  for (size_t i = 1; i + 1 < n; ++i)
    tangents_[i] = Slope(keys_[i - 1].value, keys_[i].time - keys_[i - 1].time, keys_[i].value,
                         keys_[i + 1].value, keys_[i + 1].time - keys_[i].time);
  // A loop that spans the whole clip continues through its seam; otherwise the ends hold.
  const bool seamless = loop && n > 2 && keys_.front().time <= 0 && keys_.back().time >= length;
  // The last key is the same moment as the first, so the neighbour before the seam is key n - 2.
  // With keys at 0, 0.6 and 1 in a 1-second clip, the distances are 0.4 before and 0.6 after.
  if (seamless) {
    T before = keys_[n - 2].value;
    if constexpr (std::is_same_v<T, Quat>) {
      if (glm::dot(before, keys_[0].value) < 0) before = -before;
    }
    const T seam = Slope(before, length - keys_[n - 2].time, keys_[0].value, keys_[1].value, keys_[1].time);
    tangents_[0] = seam;
    tangents_[n - 1] = seam;
    if constexpr (std::is_same_v<T, Quat>) {
      // The sign alignment can leave the last key opposite to the first; its tangent must then be
      // flipped to match.
      if (glm::dot(keys_[0].value, keys_[n - 1].value) < 0) tangents_[n - 1] = -seam;
    }
  }
}

template <class T>
T AnimationCurve<T>::Hermite(size_t i, float u) const {
  const Key& a = keys_[i];
  const Key& b = keys_[i + 1];
  // Tangents are per second while u runs from 0 to 1, hence the factor `span` on both.
  const float span = b.time - a.time;
  const float u2 = u * u;
  const float u3 = u2 * u;
  const float h00 = 2 * u3 - 3 * u2 + 1;
  const float h10 = u3 - 2 * u2 + u;
  const float h01 = -2 * u3 + 3 * u2;
  const float h11 = u3 - u2;
  return Finish(a.value * h00 + tangents_[i] * (h10 * span) + b.value * h01 +
                tangents_[i + 1] * (h11 * span));
}

template <class T>
T AnimationCurve<T>::Sample(float time) const {
  if (keys_.empty()) return T{};
  // These two checks also guarantee that the search below lands strictly inside the list, so keys
  // i and i + 1 both exist. With keys at 0, 0.3 and 0.8, time 0.5 gives i = 1 and u = 0.4.
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Key& key) { return t < key.time; });
  const size_t i = static_cast<size_t>(next - keys_.begin()) - 1;
  const float span = keys_[i + 1].time - keys_[i].time;
  const float u = span > 0 ? (time - keys_[i].time) / span : 1;
  switch (interpolation_) {
    case Interpolation::Step:
      return keys_[i].value;
    case Interpolation::Linear:
      return Lerp(keys_[i].value, keys_[i + 1].value, u);
    case Interpolation::Smooth:
      break;
  }
  return Hermite(i, u);
}

// The member templates are defined in this source file, so a curve of another value type needs its
// own line here to link.
template class AnimationCurve<Vec3>;
template class AnimationCurve<Quat>;

}  // namespace engine
