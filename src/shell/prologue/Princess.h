#pragma once
#include "engine/scene/Component.h"

// The princess of the prologue. She runs off along where she faces for a few metres and then
// stands; the scene pieces that create her turn her first.
class Princess : public engine::Component {
 public:
  // Ground speed of her run; the clip's feet stay planted at this speed.
  float runSpeed = 4;
  float runDistance = 8;
  // Seconds of the lift before she sets off.
  float liftSeconds = 0.8f;

  void Run();
  void LiftAndRun();
  bool IsRunning() const { return running_; }
  float RunLeft() const { return left_; }

  void OnUpdate(float dt) override;

 private:
  void Start(const char* state, float delay);

  bool running_ = false;
  float delay_ = 0;
  float left_ = 0;

  BOOST_DESCRIBE_CLASS(Princess, (engine::Component), (runSpeed, runDistance, liftSeconds), (), ())
};
