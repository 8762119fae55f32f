/*
 * Drives one goblin from the mound to its return to the pool. Init buries it with 0 HP, OnUpdate
 * wakes it when the player is near and makes it vanish when its time is up, and BeHit pays out
 * coins and starts the run. Clips that lead to another step are followed up in FinishAnimation,
 * which fills the HP after the climb and hands the goblin to CoinMonsterManager after it vanishes
 * or dies. `currentHp` above 0 is what makes it a live target, so it is 0 both before and after
 * its time outside.
 */
#include "progression/goblin/CoinMonster.h"
#include "combat/player/CurrentPlayer.h"

#include <algorithm>
#include <cmath>

#include "combat/CreatureManager.h"
#include "combat/player/PlayerPresenter.h"
#include "engine/Context.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/time/Timer.h"
#include "foundation/sound/SEPlayer.h"
#include "foundation/utility/MathHelper.h"
#include "progression/goblin/CoinMonsterManager.h"
#include "services/analytics/Tracker.h"
#include "shell/GameCenter.h"
#include "shell/GameConstant.h"
#include "shell/data/Containers.h"
#include "shell/effects/ParticleContainer.h"
#include "shell/hud/HudPresenter.h"
#include "shell/tips/TipContainer.h"
#include "world/construction/ConstructionManager.h"
#include "world/loot/GoodsTip.h"
#include "world/loot/LootsManager.h"

BRISKTOR_COMPONENT(CoinMonster);

namespace {

constexpr int kMaxPickups = 10;
constexpr float kCastHeight = 0.5f;
constexpr float kCastRadius = 0.4f;
constexpr float kCastLength = 2;
constexpr const char* kMoveSpeedParameter = "MoveSpeed";

constexpr const char* kAppearSound = "GoblinGiggle";
constexpr const char* kVanishSound = "GoblinPoof";

void PlaySound(const char* name) {
  if (SEPlayer* se = SEPlayer::Instance()) se->PlayOneShotByName(name);
}

// Halves go to the even neighbour under the default rounding mode.
int RoundHalfEven(float value) {
  return static_cast<int>(std::nearbyint(value));
}

}  // namespace

engine::Object& CoinMonster::Transform() const {
  return GetObject();
}

double CoinMonster::Now() const {
  return Ctx().GetClock().Time();
}

engine::Object* CoinMonster::Player() const {
  PlayerPresenter* player = CurrentPlayer();
  return player ? &player->GetObject() : nullptr;
}

void CoinMonster::Init() {
  engine::Random& random = Ctx().GetRandom();
  const int r = random.RangeInt(0, 50);
  const int level = GameCenter::Instance()->GetConstructionManager().PlayerLevel();
  totalCoin = Purse(coinRate, r, level);
  // At level 1 the base of 50 stays 50; at level 11 it is 50 * (0.3 * 10 + 1) = 200.
  maxHp = baseHP * (hpGrowthRate * static_cast<float>(level - 1) + 1);
  isRunning = false;
  handBackScheduled = false;
  handBackTimer.Cancel();
  // With 0 HP the buried goblin is not alive and BeHit ignores it. `maxHp` must be set before this
  // call, because the HUD is refreshed with both values.
  ChangeHP(0);
  // Frozen on the first frame of climbing out: still inside the mound.
  if (animator) {
    animator->speed = 0;
    animator->SetFloat(kMoveSpeedParameter, moveAnimationSpeed);
  }
  PlayAnim(APPEAR);
  if (mound) mound->SetActive(true);
  if (hud) hud->SetHudVisible(false);
  // OnUpdate puts the mound back at this pose every frame, so it stays at the cave while the
  // goblin moves.
  moundPos = GetObject().Position();
  moundRotation = GetObject().Rotation();
  appearTime = -1;
  lastTurnTime = 0;
}

// The level factor uses integer division: 1 below level 10, 2 from 10 to 19. A roll of 20 at level
// 12 with rate 1 gives (20 + 30) * 2 = 100 coins.
int CoinMonster::Purse(float coinRate, int roll, int playerLevel) {
  return RoundHalfEven(coinRate * static_cast<float>((roll + 30) * (playerLevel / 10 + 1)));
}

// With a purse of 100 and 50 HP, a hit of 10 gives 10 * 0.3 / 50 * 100 = 6 coins. A hit of 1 comes
// to 0.6 and gives 1.
int CoinMonster::CoinsForHit(float damage, float maxHp, int totalCoin) {
  if (maxHp <= 0) return 1;
  return std::max(1, RoundHalfEven(damage * kCoinShareOfHits / maxHp * static_cast<float>(totalCoin)));
}

void CoinMonster::ChangeHP(float hp) {
  currentHp = std::max(0.f, hp);
  if (hud) hud->RefreshBloodViewNoAni(currentHp, maxHp);
}

void CoinMonster::PlayAnim(const char* state) {
  if (animator) animator->Play(state, 0, 0);
  // Makes OnUpdate skip its next finish check, so that a clip just started is not judged by the
  // state the animator had before.
  changeInCurrentFrame = true;
  currentAnim = state;
}

void CoinMonster::Face(engine::Vec3 direction) {
  direction.y = 0;
  // A direction with no horizontal part cannot be normalized, so the goblin keeps its heading.
  if (glm::length(direction) <= 0) return;
  const engine::Quat turn = engine::LookRotation(glm::normalize(direction), engine::kUp);
  GetObject().SetRotation(turn);
  if (rigidbody) rigidbody->SetRotation(turn);
}

void CoinMonster::OnUpdate(float) {
  if (mound) mound->SetPositionAndRotation(moundPos, moundRotation);
  const double now = Now();
  const engine::Object* player = Player();
  // `appearTime` is -1 while buried, so this happens once after each Init. The distance ignores
  // height.
  if (appearTime <= 0 && player && MathHelper::XZDisSqr(*player, GetObject()) <= kAppearDisSqr) {
    Tracker::Send("coin_goblin", "fight", "enter");
    PlaySound(kAppearSound);
    if (animator) animator->speed = 1;
    appearTime = now;
    PlayAnim(APPEAR);
  }
  if (IsAlive() && isRunning) Run();
  // Setting HP to 0 here also keeps this branch from running again on the next frame.
  if (IsAlive() && appearTime > 0 && now - appearTime > kEscapeSeconds) {
    ChangeHP(0);
    if (hud) hud->SetHudVisible(false);
    PlayAnim(DISAPPEAR);
    if (particle) particle->Play();
    isRunning = false;
    Tracker::Send("coin_goblin", "fight", "escape");
    PlaySound(kVanishSound);
  }
  // Move and Idle have no follow-up; they last until a hit or the time limit replaces them.
  if (!changeInCurrentFrame && currentAnim != MOVE && currentAnim != IDLE) FinishAnimation();
  changeInCurrentFrame = false;
}

void CoinMonster::Run() {
  const double now = Now();
  engine::Object& self = GetObject();
  // Looks for a wall at most once per `kTurnSeconds`, and the wait restarts even when the way is
  // free. Between checks the goblin runs straight on.
  if (now - lastTurnTime > kTurnSeconds) {
    const engine::World& world = self.GetWorld();
    const uint32_t walls = engine::LayerBit(world.LayerIndex(GameConstant::Layer::OBSTACLE)) |
                           engine::LayerBit(world.LayerIndex(GameConstant::Layer::DESTRUCTIBLE_OBSTACLE)) |
                           engine::LayerBit(world.LayerIndex(GameConstant::Layer::GROUND));
    // The sphere starts above the feet and grows with the goblin's scale, while the reach of 2
    // stays fixed.
    if (Ctx().GetPhysics().SphereCast(self.Position() + engine::Vec3(0, kCastHeight, 0),
                                      kCastRadius * self.LocalScale().x, self.Forward(), kCastLength,
                                      walls)) {
      // 1 turns left, 0 right.
      const bool left = Ctx().GetRandom().RangeInt(0, 2) == 1;
      Face(engine::Euler(0, left ? -90.f : 90.f, 0) * self.Forward());
    }
    lastTurnTime = now;
  }
  if (rigidbody) rigidbody->SetHorizontalVelocity(self.Forward() * movementSpeed);
}

void CoinMonster::FinishAnimation() {
  if (!animator) return;
  const auto state = animator->GetCurrentState(0);
  // Below 1 the clip has not yet played through once.
  if (state.normalizedTime < 1) return;
  if (state.IsName(APPEAR)) {
    // Only now can the goblin be hit.
    ChangeHP(maxHp);
    PlayAnim(IDLE);
    if (mound) mound->SetActive(false);
  } else if (state.IsName(DISAPPEAR)) {
    if (CoinMonsterManager* manager = CoinMonsterManager::Instance())
      manager->OnMonsterBeKilledOrDisappeard(*this);
  } else if (state.IsName(DIE) && !handBackScheduled) {
    // The finished Die state is seen again on later frames; the flag keeps them from restarting
    // the timer, so the body goes back after one `kHandBackSeconds`.
    handBackScheduled = true;
    handBackTimer = engine::After(kHandBackSeconds).BoundTo(*this).Do([this] {
      if (CoinMonsterManager* manager = CoinMonsterManager::Instance())
        manager->OnMonsterBeKilledOrDisappeard(*this);
    });
  }
}

void CoinMonster::BeHit(float damage, const DamageSource&) {
  if (currentHp <= 0) return;
  // Damage beyond the remaining HP earns nothing: a hit of 40 on 10 HP pays and displays 10.
  damage = std::min(damage, currentHp);
  ChangeHP(currentHp - damage);
  int coins = CoinsForHit(damage, maxHp, totalCoin);
  engine::Object& self = GetObject();
  const engine::Vec3 at = self.Position();
  if (!Containers::IsNull()) {
    if (TipContainer* tips = Containers::Instance()->GetTipContainer())
      tips->ShowNumberTip(at + engine::Vec3(0, 2, 0), RoundHalfEven(damage), false);
    if (ParticleContainer* effects = Containers::Instance()->GetParticleContainer())
      effects->PlayOneShotEffect(ParticleContainer::OneShotParticleType::BeHit, at + engine::Vec3(0, 1, 0),
                                 self.LocalScale().x);
  }
  if (body) flash.Flash(*this, *body);
  engine::Object* player = Player();
  if (!isRunning) {
    isRunning = true;
    // From the player towards the goblin, so it runs away.
    if (player) Face(at - player->Position());
    PlayAnim(MOVE);
  }
  if (hud) hud->SetHudVisible(true);
  // Comes after the block that starts the run, so a first hit that kills ends on Die rather than
  // Move.
  if (currentHp <= 0) {
    isRunning = false;
    // The full purse is added to this hit's own share: 6 + 100 = 106 coins.
    coins += totalCoin;
    PlayAnim(DIE);
    Tracker::Send("coin_goblin", "fight", "dead");
  }
  GameCenter::Instance()->GetLootsManager().CreateLootAndCollect(
      GoodsType::Coin, at, coins, kMaxPickups, player,
      [coins] { CreditPlayerWithTip(GoodsType::Coin, coins); });
}
