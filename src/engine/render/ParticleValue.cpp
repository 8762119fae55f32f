/*
 * Samples keyed curves and colour gradients, and scales a random pick by a curve. Both samplers
 * deal first with empty lists, single keys and times at or beyond the ends, so the segment search
 * gets at least two keys and a time strictly inside them.
 */
#include "engine/render/ParticleValue.h"

#include <algorithm>

namespace engine {

namespace {

// Index of the first key after `time`, clamped to [1, size - 1].
template <class Keys, class TimeOf>
size_t Segment(const Keys& keys, float time, TimeOf timeOf) {
  size_t i = 1;
  while (i + 1 < keys.size() && timeOf(keys[i]) < time) ++i;
  return i;
}

}  // namespace

float SampleCurve(const std::vector<Vec2>& keys, float time) {
  if (keys.empty()) return 1;
  if (keys.size() == 1 || time <= keys.front().x) return keys.front().y;
  if (time >= keys.back().x) return keys.back().y;
  const size_t i = Segment(keys, time, [](const Vec2& k) { return k.x; });
  const Vec2 a = keys[i - 1], b = keys[i];
  // Keys (0, 1) and (0.5, 3) at time 0.25 are halfway, giving 2.
  return glm::mix(a.y, b.y, b.x > a.x ? (time - a.x) / (b.x - a.x) : 1.f);
}

Vec4 SampleGradient(const std::vector<ParticleColorKey>& keys, float time) {
  if (keys.empty()) return Vec4(1);
  if (keys.size() == 1 || time <= keys.front().time) return keys.front().color;
  if (time >= keys.back().time) return keys.back().color;
  const size_t i = Segment(keys, time, [](const ParticleColorKey& k) { return k.time; });
  const ParticleColorKey &a = keys[i - 1], &b = keys[i];
  return glm::mix(a.color, b.color, b.time > a.time ? (time - a.time) / (b.time - a.time) : 1.f);
}

// With min 2, max 4, random 0.5 and a curve factor of 0.5 this gives 3 * 0.5 = 1.5.
float ParticleValue::Evaluate(float time, float random) const {
  return glm::mix(min, max, random) * SampleCurve(curve, time);
}

}  // namespace engine
