/*
 * Tests squared ground distance against squared radius, so no root is taken.
 */
#include "world/area/XZCircular.h"

#include "foundation/utility/MathHelper.h"

bool XZCircular::Contains(engine::Vec3 point) const {
  return MathHelper::XZDisSqr(Center, point) < Radius * Radius;
}
