#pragma once
#include "engine/core/Math.h"
#include "world/area/IContains.h"

namespace testing_support {

// A disc on the ground; radius 0 holds nothing, a negative one everything.
class Disc : public IContains {
 public:
  Disc(engine::Vec3 center, float radius) : center_(center), radius_(radius) {}
  bool Contains(engine::Vec3 p) const override {
    const float dx = p.x - center_.x;
    const float dz = p.z - center_.z;
    return radius_ < 0 || dx * dx + dz * dz < radius_ * radius_;
  }
  void SetCenter(engine::Vec3 center) override { center_ = center; }
  void SetDir(engine::Vec3) override {}

 private:
  engine::Vec3 center_;
  float radius_;
};

}  // namespace testing_support
