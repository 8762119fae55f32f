#pragma once
#include <boost/describe.hpp>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A number a particle system draws for each particle: a constant (min == max), a random value
// between two constants, and optionally shaped by a curve of (time, factor) keys over the
// system's duration.
struct ParticleValue {
  float min = 1;
  float max = 1;
  std::vector<Vec2> curve;

  ParticleValue() = default;
  ParticleValue(float value) : min(value), max(value) {}
  ParticleValue(float low, float high) : min(low), max(high) {}

  // `time` runs 0 to 1 over the system's duration; `random` 0 to 1 picks between the constants.
  float Evaluate(float time, float random) const;

  BOOST_DESCRIBE_CLASS(ParticleValue, (), (min, max, curve), (), ())
};

// Linear between (time, value) keys sorted by time; 1 with no keys.
float SampleCurve(const std::vector<Vec2>& keys, float time);

struct ParticleColorKey {
  float time = 0;
  Vec4 color{1};
  BOOST_DESCRIBE_CLASS(ParticleColorKey, (), (time, color), (), ())
};

// Linear between colour keys; white with no keys.
Vec4 SampleGradient(const std::vector<ParticleColorKey>& keys, float time);

struct ParticleBurst {
  float time = 0;  // seconds into the cycle
  int count = 10;
  int cycles = 1;  // 0 repeats for as long as the system emits
  float interval = 1;
  BOOST_DESCRIBE_CLASS(ParticleBurst, (), (time, count, cycles, interval), (), ())
};

}  // namespace engine
