#pragma once
#include "engine/scene/Component.h"
#include "engine/time/TweenSequence.h"

// The tutorial finger's tap: it swells and shrinks while it shows.
class FingerAniPresenter : public engine::Component {
 public:
  static constexpr float kRestScale = 0.5f;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::TweenSequence loop_;

  BOOST_DESCRIBE_CLASS(FingerAniPresenter, (engine::Component), (), (), ())
};
