#pragma once
#include <cstdint>

namespace engine {

// Game time (scaled, stops in the background) and real time (unscaled) of the running frame.
class Clock {
 public:
  // Seconds of game time since launch and in this frame.
  double Time() const { return time_; }
  float Delta() const { return delta_; }
  // Unscaled seconds since launch and in this frame.
  double RealTime() const { return realTime_; }
  float RealDelta() const { return realDelta_; }
  float Scale() const { return scale_; }
  void SetScale(float scale) { scale_ = scale < 0 ? 0 : scale; }
  uint64_t FrameCount() const { return frame_; }
  // Fixed physics step, in game seconds.
  static constexpr float kFixedStep = 1.0f / 60.0f;

  void Advance(float realDelta) {
    realDelta_ = realDelta;
    realTime_ += realDelta;
    delta_ = realDelta * scale_;
    time_ += delta_;
    ++frame_;
  }

 private:
  double time_ = 0;
  float delta_ = 0;
  double realTime_ = 0;
  float realDelta_ = 0;
  float scale_ = 1;
  uint64_t frame_ = 0;
};

}  // namespace engine
