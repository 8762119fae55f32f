#pragma once
#include "engine/scene/Component.h"

// The pool of projectiles and thrown objects.
class ProjectileContainer : public engine::Component {
 public:
  BOOST_DESCRIBE_CLASS(ProjectileContainer, (engine::Component), (), (), ())
};
