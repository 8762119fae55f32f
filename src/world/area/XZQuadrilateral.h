#pragma once
#include <boost/describe/class.hpp>

#include "world/area/IContains.h"

// A convex four-cornered area, corners in walking order either way round. The edges P2-P3,
// P3-P4 and P4-P1 are outside; the line through P1 and P2 is inside only for the winding that
// gives negative turns inside. It never moves once made.
struct XZQuadrilateral : IContains {
  engine::Vec3 P1{0};
  engine::Vec3 P2{0};
  engine::Vec3 P3{0};
  engine::Vec3 P4{0};

  XZQuadrilateral() = default;
  XZQuadrilateral(engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3, engine::Vec3 p4)
      : P1(p1), P2(p2), P3(p3), P4(p4) {}
  // A rectangle `width` across `right` and `height` along `forward`.
  XZQuadrilateral(engine::Vec3 center, engine::Vec3 forward, engine::Vec3 right, float width, float height);

  bool Contains(engine::Vec3 point) const override;
  void SetCenter(engine::Vec3) override {}
  void SetDir(engine::Vec3) override {}
};
BOOST_DESCRIBE_STRUCT(XZQuadrilateral, (), (P1, P2, P3, P4))
