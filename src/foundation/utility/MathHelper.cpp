/*
 * Hands two objects' positions to the vector overload; the distance stays squared.
 */
#include "foundation/utility/MathHelper.h"

#include "engine/scene/Object.h"

float MathHelper::XZDisSqr(const engine::Object& t1, const engine::Object& t2) {
  return XZDisSqr(t1.Position(), t2.Position());
}
