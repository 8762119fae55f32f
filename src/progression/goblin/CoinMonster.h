#pragma once
#include <string>

#include "combat/ITarget.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/time/TimerHandle.h"
#include "world/resource/HitFlash.h"

namespace engine {
class Animator;
class ParticleSystem;
class Rigidbody;
}  // namespace engine
class HudPresenter;

// A coin goblin: it waits in its mound at a cave until the player comes within 5 m, climbs
// out and is gone 15 s later. Every hit knocks coins out of it and sends it running from the
// player, turning aside at walls; killing it spills its whole purse.
class CoinMonster : public engine::Component, public ITarget {
 public:
  static constexpr const char* MOVE = "Move";
  static constexpr const char* IDLE = "Idle";
  static constexpr const char* DIE = "Die";
  static constexpr const char* APPEAR = "Appear";
  static constexpr const char* DISAPPEAR = "Disappear";
  static constexpr float kAppearDisSqr = 25;
  static constexpr double kEscapeSeconds = 15;
  static constexpr double kTurnSeconds = 1;
  static constexpr double kHandBackSeconds = 1;
  // Of the purse, spread over the whole HP: each hit's share.
  static constexpr float kCoinShareOfHits = 0.3f;

  // Just placed at a cave: a fresh purse and HP for the player's level, hidden in the mound.
  void Init();
  // The purse for a roll of 0..49 at a player level.
  static int Purse(float coinRate, int roll, int playerLevel);
  // The coins a hit knocks out: its share of 30 % of the purse over the whole HP, at least 1.
  static int CoinsForHit(float damage, float maxHp, int totalCoin);

  // ITarget.
  engine::Object& Transform() const override;
  bool IsAlive() const override { return currentHp > 0; }
  void BeHit(float damage, const DamageSource& source) override;

  void ChangeHP(float hp);
  void PlayAnim(const char* state);

  float MaxHp() const { return maxHp; }
  float CurrentHp() const { return currentHp; }
  int TotalCoin() const { return totalCoin; }
  bool IsRunning() const { return isRunning; }
  bool HasComeOut() const { return appearTime > 0; }
  const std::string& CurrentAnim() const { return currentAnim; }

  void OnUpdate(float dt) override;

  // Set on the template.
  engine::Handle<engine::Rigidbody> rigidbody;
  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::ParticleSystem> particle;
  engine::Handle<HudPresenter> hud;
  engine::Handle<engine::Object> mound;
  // What flashes when hit.
  engine::Handle<engine::Object> body;
  float baseHP = 50;
  float hpGrowthRate = 0.3f;
  float movementSpeed = 4;
  float coinRate = 1;
  // The run clip's playback rate that keeps the feet planted at movementSpeed.
  float moveAnimationSpeed = 0.5f;
  // The template id; the pool files it under this.
  std::string ID;

  BOOST_DESCRIBE_CLASS(CoinMonster, (engine::Component), (),
                       (rigidbody, animator, particle, hud, mound, body, baseHP, hpGrowthRate, movementSpeed,
                        coinRate, moveAnimationSpeed, ID),
                       ())

 private:
  double Now() const;
  void Run();
  void FinishAnimation();
  void Face(engine::Vec3 direction);
  engine::Object* Player() const;

  float maxHp = 0;
  int totalCoin = 0;
  float currentHp = 0;
  bool isRunning = false;
  double appearTime = -1;
  double lastTurnTime = 0;
  engine::Vec3 moundPos{0};
  engine::Quat moundRotation{1, 0, 0, 0};
  bool changeInCurrentFrame = false;
  std::string currentAnim;
  bool handBackScheduled = false;
  engine::TimerHandle handBackTimer;
  HitFlash flash;
};
