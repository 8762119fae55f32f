#pragma once
#include "engine/scene/Component.h"

// The pool of one-shot particle effects.
class ParticleContainer : public engine::Component {
 public:
  BOOST_DESCRIBE_CLASS(ParticleContainer, (engine::Component), (), (), ())
};
