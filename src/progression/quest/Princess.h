#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

// The princess of the prologue: the fight and bridge scenes start her two runs.
class Princess : public engine::Component {
 public:
  static constexpr const char* LIFT_AND_RUN = "LiftRun";
  static constexpr const char* RUN = "Run";

  void LiftAndRun();
  void Run();

  engine::Handle<engine::Animator> animator;

  BOOST_DESCRIBE_CLASS(Princess, (engine::Component), (animator), (), ())
};
