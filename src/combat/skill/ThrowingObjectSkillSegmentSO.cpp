/*
 * Takes a pooled object by its template id and throws it. Derived segments can share Take and
 * throw with a landing callback of their own.
 */
#include "combat/skill/ThrowingObjectSkillSegmentSO.h"

#include "combat/skill/ProjectileContainer.h"
#include "combat/skill/ThrowingObject.h"
#include "data/SkillSegmentRegistry.h"
#include "shell/data/Containers.h"

BRISKTOR_SKILL_SEGMENT(ThrowingObjectSkillSegmentSO);

ThrowingObject* ThrowingObjectSkillSegmentSO::Take() const {
  Containers* containers = Containers::Instance();
  ProjectileContainer* pool = containers ? containers->GetProjectileContainer() : nullptr;
  // A missing pool gives null just as a missing object does, so callers need a single check and
  // the throw is dropped quietly.
  return pool ? pool->GetThrowingObject(throwingObjectID) : nullptr;
}

void ThrowingObjectSkillSegmentSO::Fire(engine::Vec3 startPoint, engine::Vec3 endPoint, float range,
                                        float damage, GameConstant::Camp targetCamp,
                                        const DamageSource& source) const {
  // The empty function means nothing more happens on landing; ThrowingObject::Land tests it before
  // calling.
  if (ThrowingObject* thrown = Take())
    thrown->Fire(startPoint, endPoint, range, targetCamp, damage, source, {});
}
