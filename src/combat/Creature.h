#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "combat/DamageSource.h"
#include "combat/Debuff.h"
#include "combat/ITarget.h"
#include "engine/animation/Animator.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Subscription.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/time/TimerHandle.h"
#include "shell/GameConstant.h"
#include "shell/hud/HudPresenter.h"

namespace engine {
class AudioSource;
class MeshRenderer;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

class AnimatorEventReceiver;
class CreatureModel;
struct SkillSegment;

// The fighting actor shared by the player, enemies, worker allies and mimics: hit points, the
// two colliders, the hit flash, the dash, debuffs with knock-back, invincibility and quiet
// regeneration. The clips' "Fire" keys become hits here, and "Rush" keys dashes.
class Creature : public engine::Component, public ITarget {
 public:
  // The animator's float that scales attack clips; dashes shorten with it.
  static constexpr const char* ATTACK_SPEED = "AttackSpeed";
  static constexpr float RefreshDebuffInverval = 0.2f;

  Creature();
  ~Creature() override;

  // ITarget.
  engine::Object& Transform() const override;
  bool IsAlive() const override;
  void BeHit(float damage, const DamageSource& source) override;

  virtual float SkillPower() const = 0;
  virtual bool IsCombatStatus() const = 0;
  // The current attack target, or none.
  virtual engine::Object* Target() const = 0;
  virtual engine::Vec3 Forward() const = 0;
  virtual std::string GetAreaID() const = 0;
  virtual void OnBeHit(float damage, const DamageSource& source) = 0;
  virtual void OnFire(const std::string& info) = 0;
  virtual void OnDead() = 0;
  virtual void OnClearState() = 0;
  // The common tick; subclasses run it first. Does nothing at 0 HP.
  void OnUpdate(float dt) override;
  // Audio source, rigidbody and the renderers' own look.
  void OnCreate() override;
  // Clamps to 0..MaxHP, refreshes the bar, and calls OnDead whenever HP is left at 0.
  virtual void ChangeHP(float newHP);
  // The segment an info string names, and whether it is a normal attack or a master stroke.
  virtual const SkillSegment* GetSkillSegment(const std::string& info,
                                              GameConstant::SkillAbilityType& abilityType) = 0;
  // Where shots, throws and arrow rain start.
  virtual engine::Object* FirePoint() const = 0;
  virtual float BaseDamage() const = 0;
  virtual int WeaponLevel() const = 0;
  virtual float AttackRange() const = 0;

  // Binds a fresh model (each life), switches both colliders on and listens to the animator.
  void Init(std::shared_ptr<CreatureModel> creatureModel);
  // Ready for the pool: OnClearState, debuffs off, object inactive, listeners dropped.
  void ClearState();

  void Fire(const std::string& info);
  void FireSingleSegment(const std::string& info);
  void Rush(const std::string& info);
  void StopRush();
  // One step of the dash; it ends early at a wall, or short of it with a body in between.
  void UpdateRush(float dt);

  // "1_2" gives (MasterStroke, 2); any other first part is the normal attack.
  static std::pair<GameConstant::SkillAbilityType, int> SplitInfoToType(const std::string& info);
  // "a_b" gives (a, b); none when either part is not a whole number.
  static std::optional<std::pair<int, int>> SplitInfoToIndex(const std::string& info);

  void SetCreatureColliderEnable(bool enable);
  void SetEnvironmentColliderEnable(bool enable);
  void OnSoundEffectOpend();
  void OnSoundEffectClosed();

  // Hits and debuffs.
  void GetDebuff(const Debuff& debuffModel, engine::Object* source);
  void ClearDebuff();
  void Invincible(float duration);
  bool IsInvincible() const;
  bool IsVertigo() const { return isVertigo_; }
  float MovementSpeedDebuffRate() const { return movementSpeedDebuffRate_; }

  CreatureModel* Model() const { return model_.get(); }
  engine::Rigidbody* Rigidbody() const;
  engine::Animator* Animator() const;
  engine::AudioSource* AudioSource() const;
  engine::Collider* EnvironmentCollider() const;
  engine::Collider* CreatureCollider() const;
  engine::Vec3 RushStartPoint() const { return rushStartPoint_; }
  bool IsRushing() const { return isRushing_; }
  // The HP bar over the creature.
  void SetHudVisible(bool visible);
  void RefreshHud();

 protected:
  double Now() const;
  // The model of the life that ended; the creature is not alive without one.
  void DropModel() { model_.reset(); }
  void OutCombatRecoverHP();

  // Set on the template.
  engine::Handle<HudPresenter> hudPresenter;
  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::Collider> environmentCollider;
  engine::Handle<engine::Collider> creatureCollider;
  // Parts of the body that flash when hurt: every renderer on or under each of them.
  std::vector<engine::Handle<engine::Object>> meshRenderers;
  // The flash: rgb is the colour the body turns to, a how far.
  engine::Vec4 hurtMaterial{1, 0.3f, 0.25f, 0.6f};

 private:
  struct OriMaterial {
    engine::Handle<engine::MeshRenderer> renderer;
    engine::Vec3 flashColor{1};
    float flashAmount = 0;
  };
  void RefreshInvincible();
  void RefreshDebuff();
  void UpdateBeatOff(float dt);
  // How far, up to `distance`, the body can move along `dir` before it meets a collider on
  // `layerMask`.
  float ClearWay(engine::Vec3 dir, float distance, uint32_t layerMask) const;
  float BodyRadius() const;
  // Walls, obstacles and, when asked, the ground.
  uint32_t SolidLayers(bool withGround) const;
  // The bodies of the other side's creatures.
  uint32_t OpponentBodyLayer() const;
  void ShowHurt();
  void ShowDamageNumber(float damage);
  void RestoreMaterials();
  // Puts a status effect on the creature, `height` above its feet.
  void Hold(engine::ParticleSystem* effect, float height);
  void ReturnEffects();
  void SubscribeSoundSwitch();

  std::shared_ptr<CreatureModel> model_;
  engine::Handle<AnimatorEventReceiver> animatorEventReceiver_;
  engine::Handle<engine::Rigidbody> rigidbody_;
  engine::Handle<engine::AudioSource> audioSource_;
  std::vector<OriMaterial> oriMaterials_;
  engine::TimerHandle hurtTimer_;
  engine::Subscription fireSubscription_;
  engine::Subscription rushSubscription_;
  engine::Subscription soundOpenSubscription_;
  engine::Subscription soundCloseSubscription_;

  double rushEndTime_ = 0;
  engine::Vec3 rushSpeed_{0};
  engine::Vec3 rushStartPoint_{0};
  bool isRushing_ = false;

  engine::OrderedMap<GameConstant::DebuffType, double> debuffEndTimeDict_;
  float movementSpeedDebuffRate_ = 1;
  engine::Vec3 beatOffDir_{0};
  bool isVertigo_ = false;
  double lastRefreshDebuffTime_ = -999;
  float remainingBeatOffTime_ = 0;
  engine::Handle<engine::ParticleSystem> vertigo_;
  engine::Handle<engine::ParticleSystem> slowDown_;

  double lastOutCombatRecoverHPTime_ = -999;
  double invincibleEndTime_ = -1024;
  engine::Handle<engine::ParticleSystem> invincibleEffect_;

  BOOST_DESCRIBE_CLASS(Creature, (engine::Component), (),
                       (hudPresenter, animator, environmentCollider, creatureCollider, meshRenderers,
                        hurtMaterial),
                       ())
};
