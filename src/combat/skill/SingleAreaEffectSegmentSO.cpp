/*
 * Passes the asset's template and its kept handle to SegmentEffect::Take.
 */
#include "combat/skill/SingleAreaEffectSegmentSO.h"

#include "combat/skill/SegmentEffect.h"

engine::Object* SingleAreaEffectSegmentSO::Effect() const {
  return SegmentEffect::Take(particle, pInstance);
}
