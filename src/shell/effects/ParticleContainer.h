#pragma once
#include <deque>
#include <map>
#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}
class OneShotParticle;

// The one place that plays particle effects. Bursts, attack effects and ground warnings keep
// one instance per kind that moves and replays; the status effects that stay on a creature
// come from first-in first-out pools. Kinds without a template are ignored.
class ParticleContainer : public engine::Component {
 public:
  enum class OneShotParticleType {
    StoneExplosion = 0,
    SpearExplosion = 1,
    MegicBallExplosionBlue = 2,
    MegicBallExplosionRed = 3,
    BombEx = 4,
    WoodChips = 5,
    BeHit = 6,
  };

  void PlayOneShotEffect(OneShotParticleType type, engine::Vec3 pos, float size);
  void PlayAttackEffect(const std::string& id, engine::Vec3 pos, const engine::Quat& rotation, float size);

  // The oldest idle one of the kind, active, or a new copy; the caller places it.
  engine::ParticleSystem* GetVertigoEffect();
  engine::ParticleSystem* GetSlowDownEffect();
  engine::ParticleSystem* GetInvincibleEffect();
  void ReturnVertigoEffect(engine::ParticleSystem* particle);
  void ReturnSlowDownEffect(engine::ParticleSystem* particle);
  void ReturnInvincibleEffect(engine::ParticleSystem* particle);

  // Where a blow will land: a disc of `radius`, or a `width` x `length` strip; `duration`
  // seconds, or 1 when not above 0.
  void ShowCircularWarningEffect(engine::Vec3 pos, float radius, float duration);
  void ShowRectangleWarningEffect(engine::Vec3 pos, const engine::Quat& rotation, float width, float length,
                                  float duration);

  void OnCreate() override;

 private:
  using Pool = std::deque<engine::Handle<engine::ParticleSystem>>;
  engine::Object* Make(const std::string& templateName);
  engine::ParticleSystem* Take(Pool& pool, const std::string& templateName);
  void Return(Pool& pool, engine::ParticleSystem* particle);
  engine::ParticleSystem* Warning(engine::Handle<engine::ParticleSystem>& instance,
                                  const std::string& prefab);

  // Template names.
  std::string vertigo;
  std::string slowDown;
  std::string invincible;
  std::vector<std::string> attackEffectParticles;
  // By OneShotParticleType name.
  std::map<std::string, std::string> oneShotParticlePrefabDict;
  std::string circularWarningParticlePrefab;
  std::string rectangleWarningParticlePrefab;

  Pool vertigoPool_;
  Pool slowDownPool_;
  Pool invinciblePool_;
  std::map<std::string, std::string> attackEffectParticlePrefabDict_;
  std::map<std::string, engine::Handle<engine::ParticleSystem>> attackEffectParticlePool_;
  std::map<OneShotParticleType, std::string> oneShotPrefabs_;
  std::map<OneShotParticleType, engine::Handle<OneShotParticle>> oneShotParticlePool_;
  engine::Handle<engine::ParticleSystem> circularWarningParticle_;
  engine::Handle<engine::ParticleSystem> rectangleWarningParticle_;

  BOOST_DESCRIBE_CLASS(ParticleContainer, (engine::Component), (), (),
                       (vertigo, slowDown, invincible, attackEffectParticles, oneShotParticlePrefabDict,
                        circularWarningParticlePrefab, rectangleWarningParticlePrefab))
};

BOOST_DESCRIBE_ENUM(ParticleContainer::OneShotParticleType, StoneExplosion, SpearExplosion,
                    MegicBallExplosionBlue, MegicBallExplosionRed, BombEx, WoodChips, BeHit)
