#pragma once
#include "world/area/IContains.h"

// A circular sector: `Angle` is the full opening in degrees, `Range` the radius. The range is
// inside, the two edges and the centre are not (below 360 degrees).
class XZSector : public IContains {
 public:
  engine::Vec3 Center{0};
  float Angle = 0;
  float Range = 0;

  XZSector() = default;
  XZSector(engine::Vec3 center, engine::Vec3 dir, float angle, float range);

  engine::Vec3 Dir() const { return xz_dir; }
  void Dir(engine::Vec3 dir) { SetDir(dir); }

  bool Contains(engine::Vec3 point) const override;
  void SetCenter(engine::Vec3 center) override { Center = center; }
  void SetDir(engine::Vec3 dir) override;

 private:
  engine::Vec3 xz_dir{0};
  engine::Vec3 xz_left{0};
  engine::Vec3 xz_right{0};
};
