#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/JointPose.h"
#include "engine/assets/FieldReader.h"

namespace engine {

// A keyframed motion of a figure, read from content/animations/<key>.json:
//   {"length": 0.8, "loop": false,
//    "tracks": {"chest": {"rotation": [[0, [0, 0, 0]], [0.3, [0, -40, 0]]]},
//               "rightHand/Axe": {"scale": {"interpolation": "linear", "keys": [[0, 1], [0.8, 1.2]]}}},
//    "events": [{"time": 0.42, "name": "Fire", "int": 1}]}
// A track names a joint (any descendant by name) or a "/"-path below the animator's object.
// Rotations are Euler degrees [x, y, z] or quaternions {x, y, z, w}; times are seconds.
class AnimationClip {
 public:
  struct Track {
    std::string path;
    std::optional<AnimationCurve<Vec3>> position;
    std::optional<AnimationCurve<Vec3>> euler;
    std::optional<AnimationCurve<Quat>> rotation;
    std::optional<AnimationCurve<Vec3>> scale;

    // Overwrites the channels this track animates.
    void Sample(float time, JointPose& pose) const;
  };
  struct Event {
    float time;
    AnimationEvent event;
  };

  AnimationClip(const Json& json, const FieldContext& at);

  float Length() const { return length_; }
  bool Loop() const { return loop_; }
  const std::vector<Track>& Tracks() const { return tracks_; }
  // In time order.
  const std::vector<Event>& Events() const { return events_; }

  // Seconds into the clip at normalised time `t`: wraps when looping, else holds the ends.
  float TimeAt(double normalizedTime, bool loop) const;
  // Calls `fire` for each event crossed going from normalised time `from` to `to`: from
  // included, to excluded (the other way round when playing backwards), once per cycle.
  template <class F>
  void ForEventsCrossed(double from, double to, bool loop, F&& fire) const;

 private:
  float length_ = 1;
  bool loop_ = false;
  std::vector<Track> tracks_;
  std::vector<Event> events_;
};

template <class F>
void AnimationClip::ForEventsCrossed(double from, double to, bool loop, F&& fire) const {
  if (from == to || events_.empty()) return;
  const bool forward = to > from;
  auto crossed = [&](double at) { return forward ? (at >= from && at < to) : (at > to && at <= from); };
  const double first = loop ? std::floor(from) : 0;
  const double last = loop ? std::floor(to) : 0;
  const double step = forward ? 1 : -1;
  const size_t n = events_.size();
  for (double cycle = first; forward ? cycle <= last : cycle >= last; cycle += step)
    for (size_t k = 0; k < n; ++k) {
      const Event& e = events_[forward ? k : n - 1 - k];
      if (crossed(cycle + e.time / length_)) fire(e.event);
    }
}

}  // namespace engine
