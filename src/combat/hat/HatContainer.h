#pragma once
#include "engine/scene/Component.h"

// The pool of career hats.
class HatContainer : public engine::Component {
 public:
  BOOST_DESCRIBE_CLASS(HatContainer, (engine::Component), (), (), ())
};
