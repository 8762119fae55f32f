#pragma once
#include "engine/scene/Component.h"

// An effect made for one use: once every particle system in it has played out, it destroys
// its object.
class SelfRemovingEffect : public engine::Component {
 public:
  void OnUpdate(float dt) override;

 private:
  bool started = false;

  BOOST_DESCRIBE_CLASS(SelfRemovingEffect, (engine::Component), (), (), ())
};
