#pragma once
#include "engine/scene/Component.h"

// The pool of goods pickups.
class LootsContainer : public engine::Component {
 public:
  BOOST_DESCRIBE_CLASS(LootsContainer, (engine::Component), (), (), ())
};
