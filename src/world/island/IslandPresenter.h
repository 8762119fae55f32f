#pragma once
#include <boost/describe/class.hpp>

#include "engine/scene/Component.h"

// Raises the island from its data when the scene loads: ground chunks to draw and stand on,
// invisible walls along its edges and clouds drifting under it.
class IslandPresenter : public engine::Component {
 public:
  void OnCreate() override;

 private:
  void BuildGround();
  void BuildClouds();

  BOOST_DESCRIBE_CLASS(IslandPresenter, (engine::Component), (), (), ())
};
