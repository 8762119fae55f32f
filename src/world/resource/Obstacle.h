#pragma once
#include <string>

#include "combat/ITarget.h"
#include "engine/scene/Component.h"
#include "shell/effects/ParticleContainer.h"
#include "world/resource/HitFlash.h"

struct ObstacleModel;

// Something breakable on the island: it takes the player's side's hits like an enemy, breaks
// at 0 HP with an effect and a sound, and drops coins six times in ten.
class Obstacle : public engine::Component, public ITarget {
 public:
  engine::Object& Transform() const override { return GetObject(); }
  bool IsAlive() const override;
  // Any hitter; the source is not read.
  void BeHit(float damage, const DamageSource& source) override;
  void Init(ObstacleModel& model) { Model = &model; }
  // The damage is the attack's own, with no tool rule.
  void TakeDamage(float damage);

  // Set in the template: the meta id, and the burst that plays as it breaks.
  std::string ID;
  ParticleContainer::OneShotParticleType particleType = ParticleContainer::OneShotParticleType::WoodChips;
  ObstacleModel* Model = nullptr;

  BOOST_DESCRIBE_CLASS(Obstacle, (engine::Component), (ID, particleType), (), ())

 private:
  void Break();
  void DropCoins();

  HitFlash flash_;
};
