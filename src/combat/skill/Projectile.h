#pragma once
#include <string>

#include "combat/DamageSource.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// A shot that flies straight at its speed and hits the first live creature of the target side
// it touches (or a live breakable obstacle, whoever fired it), then goes back to its pool. It
// vanishes on walls and the ground, and after its distance.
class Projectile : public engine::Component {
 public:
  // The template id, to find its pool.
  std::string ID;

  void Fire(engine::Vec3 startPoint, engine::Vec3 dir, float maxDistance, int layer, float damage,
            const DamageSource& source);
  bool IsFired() const { return isFired; }

  void OnEnable() override;
  void OnUpdate(float dt) override;
  void OnTriggerEnter(engine::Object& other) override;

  // Units per second.
  float speed = 10;
  // The clip played on a hit that does damage; none when empty.
  std::string sound;

 private:
  // Whether the contact with `other` ended the flight.
  bool Contact(engine::Object& other);
  void Hit(class ITarget& target);
  void ReturnToPool();

  bool isFired = false;
  int layer = 0;
  float damage = 0;
  float maxDistance = 0;
  engine::Vec3 dir{0, 0, 1};
  engine::Vec3 startPoint{0};
  float dis = 0;
  DamageSource source;

  BOOST_DESCRIBE_CLASS(Projectile, (engine::Component), (speed, sound), (), ())
};
