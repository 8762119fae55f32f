#pragma once
#include <functional>
#include <string>

#include "combat/DamageSource.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "shell/effects/ParticleContainer.h"

// Something thrown in an arc: a warning circle marks where it will land, it flies there in
// `duration`, pointing along its arc, and hits everything of the target side in the circle.
class ThrowingObject : public engine::Component {
 public:
  // The template id, to find its pool.
  std::string ID;

  // The hit lands with the source as it was at the throw, even if the thrower has died.
  void Fire(engine::Vec3 startPoint, engine::Vec3 endPoint, float range, GameConstant::Camp targetCamp,
            float damage, const DamageSource& source, std::function<void()> callBack);

  // The pooled effect where it lands.
  ParticleContainer::OneShotParticleType particleType{};
  // Seconds of flight.
  float duration = 1;
  // Height of the arc.
  float height = 5;

 private:
  void Land(engine::Vec3 endPoint, float range, GameConstant::Camp targetCamp, float damage,
            const DamageSource& source, const std::function<void()>& callBack);

  engine::Vec3 lastPosition{0};

  BOOST_DESCRIBE_CLASS(ThrowingObject, (engine::Component), (particleType, duration, height), (), ())
};
