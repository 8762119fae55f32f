#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

// A busy spinner: turns its object by `rotateVector3` every `duration` seconds, for ever, on
// game time.
class ProgressIndicator : public engine::Component {
 public:
  bool autoPlay = true;
  engine::Vec3 rotateVector3{0, 0, -360};
  float duration = 1;

  void Play();
  void Pause();

  void OnCreate() override;
  void OnStart() override;

 private:
  engine::Tween rotateTween_;

  BOOST_DESCRIBE_CLASS(ProgressIndicator, (engine::Component), (autoPlay, rotateVector3, duration), (), ())
};
