/*
 * Starts the launch effect and sound at the archer and the falling arrows above the target, then
 * schedules one area hit for later. Effects and damage are independent: an empty effect name drops
 * only that effect. The damage needs a GameCenter, whose object carries the timer.
 */
#include "combat/skill/ArrowRain.h"

#include "combat/DamageSource.h"
#include "combat/skill/SegmentEffect.h"
#include "combat/skill/SkillSegmentAction.h"
#include "data/SkillSegmentRegistry.h"
#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/time/Timer.h"
#include "foundation/sound/SEPlayer.h"
#include "shell/GameCenter.h"
#include "shell/data/Containers.h"
#include "shell/effects/ParticleContainer.h"
#include "world/area/XZSector.h"

BRISKTOR_SKILL_SEGMENT(ArrowRain);

namespace {

// Returns null for an empty name, which callers take as no effect. Without a particle container
// the effect is created with no parent.
engine::Object* NewEffect(const std::string& name, engine::Vec3 position) {
  if (name.empty()) return nullptr;
  engine::Object* parent = nullptr;
  if (Containers* containers = Containers::Instance())
    if (ParticleContainer* effects = containers->GetParticleContainer()) parent = &effects->GetObject();
  engine::Object& effect = engine::Context::Current().GetAssets().Instantiate(name, parent);
  effect.SetPosition(position);
  return &effect;
}

}  // namespace

void ArrowRain::Fire(engine::Vec3 startPoint, engine::Vec3 endPoint, float range, float damage,
                     GameConstant::Camp camp, const DamageSource& source) const {
  if (engine::Object* volley = NewEffect(particle1, startPoint)) SegmentEffect::Play(*volley);
  if (SEPlayer* player = SEPlayer::Instance())
    player->PlayOneShot(SEPlayer::SoundEffectType::ArrowFlyingPast);
  if (engine::Object* fall = NewEffect(particle2, endPoint + engine::Vec3(0, kFallHeight, 0))) {
    std::vector<engine::ParticleSystem*> systems;
    fall->CollectInChildren(systems, true);
    // Delay and radius are set on each system before playing, so the arrows cover the same radius
    // as the hit.
    for (engine::ParticleSystem* system : systems) {
      system->startDelay = engine::ParticleValue(kFallDelay);
      system->radius = range;
    }
    SegmentEffect::Play(*fall);
  }
  GameCenter* center = GameCenter::Instance();
  if (!center) return;
  // Everything is captured by value because the arguments are gone when the timer fires. The hit
  // comes 0.3 s after the arrows start falling (0.8 - 0.5).
  engine::After(kHitDelay).BoundTo(center->GetObject()).Do([endPoint, range, damage, camp, source] {
    SkillSegmentAction::AreaAction(XZSector(endPoint, engine::kForward, 360, range), damage, camp, source,
                                   false);
    if (SEPlayer* player = SEPlayer::Instance()) player->PlayOneShot(SEPlayer::SoundEffectType::BowAoeImpact);
  });
}
