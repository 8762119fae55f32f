/*
 * A ground disc behind the IContains interface: SetCenter moves it and SetDir has no effect.
 */
#pragma once
#include <boost/describe/class.hpp>

#include "world/area/IContains.h"

// A disc; its rim is outside.
struct XZCircular : IContains {
  engine::Vec3 Center{0};
  // At the default 0 it contains no point, not even its centre.
  float Radius = 0;

  XZCircular() = default;
  XZCircular(engine::Vec3 center, float radius) : Center(center), Radius(radius) {}

  bool Contains(engine::Vec3 point) const override;
  void SetCenter(engine::Vec3 center) override { Center = center; }
  void SetDir(engine::Vec3) override {}
};
BOOST_DESCRIBE_STRUCT(XZCircular, (), (Center, Radius))
