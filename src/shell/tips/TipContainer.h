#pragma once
#include "engine/scene/Component.h"

// The pool of floating number tips.
class TipContainer : public engine::Component {
 public:
  BOOST_DESCRIBE_CLASS(TipContainer, (engine::Component), (), (), ())
};
