/*
 * Flies a pooled object along an arc and deals its hit on landing. Fire places the object, shows
 * the warning and starts a tween whose end calls Land, which plays the effect, gives the object
 * back and then applies the damage.
 */
#include "combat/skill/ThrowingObject.h"

#include "combat/skill/ProjectileContainer.h"
#include "combat/skill/SkillSegmentAction.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/ObjectTweens.h"
#include "engine/time/TweenSequence.h"
#include "shell/data/Containers.h"
#include "world/area/XZCircular.h"

BRISKTOR_COMPONENT(ThrowingObject);

void ThrowingObject::Fire(engine::Vec3 startPoint, engine::Vec3 endPoint, float range,
                          GameConstant::Camp targetCamp, float damage, const DamageSource& source,
                          std::function<void()> callBack) {
  engine::Object& self = GetObject();
  self.SetPosition(startPoint);
  // A reused object still holds the last position of its previous flight, which would turn it the
  // wrong way on the first update.
  lastPosition = startPoint;
  Containers* containers = Containers::Instance();
  if (ParticleContainer* effects = containers ? containers->GetParticleContainer() : nullptr)
    effects->ShowCircularWarningEffect(endPoint, range, duration);
  const engine::Handle<ThrowingObject> alive(this);
  engine::Sequence()
      .Append(
          engine::JumpTo(self, endPoint, height, 1, duration).SetEase(engine::Ease::Linear).OnUpdate([alive] {
            if (!alive) return;
            engine::Object& object = alive->GetObject();
            const engine::Vec3 now = object.Position();
            // Aims one step ahead: after moving from (0,0,0) to (1,2,0) it looks at (2,4,0). A
            // step of zero length has no direction and is skipped.
            if (glm::length(now - alive->lastPosition) > 0) object.LookAt(now + (now - alive->lastPosition));
            alive->lastPosition = now;
          }))
      .AppendCallback([alive, endPoint, range, targetCamp, damage, source, callBack] {
        if (alive) alive->Land(endPoint, range, targetCamp, damage, source, callBack);
      })
      .BoundTo(self);
}

void ThrowingObject::Land(engine::Vec3 endPoint, float range, GameConstant::Camp targetCamp, float damage,
                          const DamageSource& source, const std::function<void()>& callBack) {
  Containers* containers = Containers::Instance();
  // The effect's size is twice the range given to the hit circle, so range 3 gives 6.
  if (ParticleContainer* effects = containers ? containers->GetParticleContainer() : nullptr)
    effects->PlayOneShotEffect(particleType, endPoint, range * 2);
  // The object goes back before the hit is dealt, so the steps after this use only the arguments
  // and none of its fields.
  if (ProjectileContainer* pool = containers ? containers->GetProjectileContainer() : nullptr)
    pool->ReturnThrowingObject(*this);
  else
    GetObject().SetActive(false);
  SkillSegmentAction::AreaAction(XZCircular(endPoint, range), damage, targetCamp, source, false);
  if (callBack) callBack();
}
