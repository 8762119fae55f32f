/*
 * Flies a pooled projectile and decides what stops it. Fire loads the shot, and OnUpdate moves it
 * while isFired is set. Solid things are found by a ray along each step and others by trigger
 * events; both end in Contact, which returns true once the projectile is used up.
 */
#include "combat/skill/Projectile.h"

#include "combat/Creature.h"
#include "combat/skill/ProjectileContainer.h"
#include "engine/Context.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "foundation/sound/SEPlayer.h"
#include "progression/goblin/CoinMonster.h"
#include "shell/GameConstant.h"
#include "shell/data/Containers.h"

BRISKTOR_COMPONENT(Projectile);

// Overwrites the previous shot's state, as instances are reused. Call it after the object is
// enabled, because OnEnable clears isFired. A zero direction is kept as zero, since normalising it
// would give NaN.
void Projectile::Fire(engine::Vec3 start, engine::Vec3 direction, float distance, int targetLayer,
                      float hitDamage, const DamageSource& hitSource) {
  startPoint = start;
  maxDistance = distance;
  layer = targetLayer;
  damage = hitDamage;
  source = hitSource;
  dir = glm::length(direction) > 0 ? glm::normalize(direction) : engine::Vec3(0);
  engine::Object& self = GetObject();
  self.SetPosition(start);
  if (glm::length(dir) > 0) self.SetRotation(engine::LookRotation(dir, engine::kUp));
  dis = 0;
  isFired = true;
}

void Projectile::OnEnable() {
  isFired = false;
}

void Projectile::OnUpdate(float dt) {
  if (!isFired) return;
  const float step = speed * dt;
  engine::Object& self = GetObject();
  // Walls, the ground and breakable obstacles stop it along the step, however fast it flies.
  const engine::World& world = self.GetWorld();
  const uint32_t solid = engine::LayerBit(world.LayerIndex(GameConstant::Layer::OBSTACLE)) |
                         engine::LayerBit(world.LayerIndex(GameConstant::Layer::GROUND)) |
                         engine::LayerBit(world.LayerIndex(GameConstant::Layer::DESTRUCTIBLE_OBSTACLE));
  // Without the ray, a step of 2 could jump a thin wall 1 ahead. When Contact uses the projectile
  // up, the move is skipped because it has already left flight.
  if (step > 0)
    if (auto hit = Ctx().GetPhysics().Raycast(self.Position(), dir, step, solid))
      if (hit->object && Contact(*hit->object)) return;
  self.SetPosition(self.Position() + dir * step);
  dis += step;
  // Tested after the move, so the flight can overshoot by up to a step: with a distance of 10 and
  // steps of 3 it ends at 12.
  if (dis > maxDistance) ReturnToPool();
}

void Projectile::OnTriggerEnter(engine::Object& other) {
  Contact(other);
}

bool Projectile::Contact(engine::Object& other) {
  // Back in its pool: the rest of this step's contacts are not its business.
  if (!GetObject().ActiveInHierarchy()) return false;
  const engine::World& world = other.GetWorld();
  const int otherLayer = other.Layer();
  // The target layer is tested first. Dead creatures and goblins do not stop the projectile.
  if (otherLayer == layer) {
    if (Creature* creature = other.Get<Creature>(); creature && creature->IsAlive()) {
      Hit(*creature);
      return true;
    }
    if (CoinMonster* goblin = other.Get<CoinMonster>(); goblin && goblin->IsAlive()) {
      Hit(*goblin);
      return true;
    }
    return false;
  }
  if (otherLayer == world.LayerIndex(GameConstant::Layer::DESTRUCTIBLE_OBSTACLE)) {
    // The breakable obstacle is whatever on it can be hit.
    ITarget* obstacle = other.GetInParent<ITarget>();
    // With nothing to hit on it, the obstacle acts as a plain wall; one that is no longer alive is
    // flown through.
    if (!obstacle) {
      ReturnToPool();
      return true;
    }
    if (!obstacle->IsAlive()) return false;
    Hit(*obstacle);
    return true;
  }
  if (otherLayer == world.LayerIndex(GameConstant::Layer::OBSTACLE) ||
      otherLayer == world.LayerIndex(GameConstant::Layer::GROUND)) {
    ReturnToPool();
    return true;
  }
  return false;
}

void Projectile::Hit(ITarget& target) {
  // Its own copy: the target's reaction may pool this very projectile.
  const DamageSource hitSource = source;
  target.BeHit(damage, hitSource);
  if (!sound.empty()) SEPlayer::Instance()->PlayOneShotByName(sound, 1);
  ReturnToPool();
}

void Projectile::ReturnToPool() {
  isFired = false;
  // Keeps a projectile from being returned twice, as when the target's reaction has already pooled
  // it before Hit gets here.
  if (!GetObject().ActiveInHierarchy()) return;
  if (Containers* containers = Containers::Instance())
    if (ProjectileContainer* pool = containers->GetProjectileContainer()) {
      pool->ReturnProjectile(*this);
      return;
    }
  // With no pool, switching the object off still ends the flight and makes Contact ignore later
  // touches.
  GetObject().SetActive(false);
}
