#pragma once
#include "engine/scene/Component.h"

// The pool of creature objects: enemies by template id, coin goblins and mimics.
class CreatureContainer : public engine::Component {
 public:
  BOOST_DESCRIBE_CLASS(CreatureContainer, (engine::Component), (), (), ())
};
