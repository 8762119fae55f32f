#pragma once
#include "engine/core/Math.h"

// An area on the ground plane; heights are ignored.
class IContains {
 public:
  virtual ~IContains() = default;
  virtual bool Contains(engine::Vec3 point) const = 0;
  virtual void SetCenter(engine::Vec3 center) = 0;
  virtual void SetDir(engine::Vec3 dir) = 0;
};
