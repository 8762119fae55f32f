/*
 * Runs a chest monster from one placement to the next. Init binds it to a model and leaves it
 * dormant; the HUD button calls back into SetActive, which puts it on the manager's awake list.
 * OnUpdate then picks the target afresh and decides whether a bite is due, and Animate acts on
 * both and dozes off once the target is gone. OnDead pays out the loot before the manager takes
 * the mimic back, and OnClearState drops the model and the callback that Init sets again.
 */
#include "progression/mimic/Mimic.h"

#include "combat/CreatureManager.h"
#include "combat/enemy/Enemy.h"
#include "combat/enemy/EnemyModel.h"
#include "combat/player/CurrentPlayer.h"
#include "combat/player/PlayerPresenter.h"
#include "data/EnemySO.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "foundation/sound/SEPlayer.h"
#include "foundation/utility/MathHelper.h"
#include "progression/mimic/MimicHudPresenter.h"
#include "progression/mimic/MimicManager.h"
#include "services/analytics/Tracker.h"
#include "shell/GameCenter.h"
#include "shell/dialog/DialogManager.h"
#include "shell/package/PackageManager.h"
#include "world/box/SpecialLootInfoDialog.h"
#include "world/loot/GoodsTip.h"
#include "world/loot/LootsManager.h"

BRISKTOR_COMPONENT(Mimic);

namespace {

constexpr int kMaxPickups = 10;
constexpr const char* kBiteSound = "MimicChomp";

bool IsWeaponStone(GoodsType type) {
  return type == GoodsType::WeaponLv1Stone || type == GoodsType::WeaponLv2Stone ||
         type == GoodsType::WeaponLv3Stone;
}

}  // namespace

// The cast relies on Init handing Creature an EnemyModel; a null model stays null.
EnemyModel* Mimic::Model() const {
  return static_cast<EnemyModel*>(Creature::Model());
}

MimicHudPresenter* Mimic::Hud() const {
  return dynamic_cast<MimicHudPresenter*>(hudPresenter.Get());
}

PlayerPresenter* Mimic::Player() const {
  return CurrentPlayer();
}

bool Mimic::IsPlayerBody(const engine::Object& other) const {
  const PlayerPresenter* player = Player();
  return player && &player->GetObject() == &other;
}

void Mimic::Init(std::shared_ptr<EnemyModel> model, const std::string& instanceID) {
  Creature::Init(std::move(model));
  instanceID_ = instanceID;
  if (auto* body = Rigidbody()) body->SetKinematic(true);
  SetHudVisible(false);
  target_.Reset();
  needAttack_ = false;
  isAttacking_ = false;
  // Far enough back that the first bite after waking need not wait: with an interval of 2 s it is
  // due from -997 on.
  lastAttackTime_ = -999;
  // This also turns the open trigger back on, which OnClearState leaves as it was.
  SetActive(false);
  if (MimicHudPresenter* hud = Hud()) {
    hud->OnOpen = [this] { SetActive(true); };
    hud->SetOpenBtnVisible(false);
  }
  RefreshHud();
  PlayAnim(IDLE_0);
}

// The open trigger is on only while the mimic is dormant. Waking an awake mimic adds nothing:
// AddOpened skips one already listed, and wasActive keeps the event and the sound to the first
// call.
void Mimic::SetActive(bool active) {
  const bool wasActive = isActive_;
  isActive_ = active;
  if (engine::Object* trigger = activeTrigger.Get()) trigger->SetActive(!active);
  MimicManager* manager = MimicManager::Instance();
  if (active) {
    if (manager) manager->AddOpened(*this);
    if (!wasActive) {
      Tracker::Send("mimic", "fight", "open", std::nullopt, nlohmann::ordered_json{{"id", instanceID_}});
      if (SEPlayer* se = SEPlayer::Instance()) se->PlayOneShot(SEPlayer::SoundEffectType::BoxOpen);
    }
  } else {
    SetHudVisible(false);
    if (manager) manager->RemoveOpened(*this);
  }
}

// currentAnim_ holds the state last asked for, which the animator may not report yet; Animate
// relies on that difference.
void Mimic::PlayAnim(const char* state) {
  if (engine::Animator* anim = Animator()) anim->Play(state, 0);
  currentAnim_ = state;
}

engine::Vec3 Mimic::Forward() const {
  return GetObject().Forward();
}

engine::Object* Mimic::FirePoint() const {
  return firePoint ? firePoint.Get() : &GetObject();
}

float Mimic::BaseDamage() const {
  return Model() ? Model()->MetaModel().BaseDamage : 0;
}

float Mimic::AttackRange() const {
  return Model() ? Model()->MetaModel().AttackRange : 0;
}

// Turns bites per second into seconds per bite: a speed of 0.5 gives 2 s. Without a model or a
// positive speed it is 1 s, which also avoids a division by zero.
float Mimic::AttackInterval() const {
  const EnemyModel* model = Model();
  return model && model->MetaModel().BaseAttackSpeed > 0 ? 1 / model->MetaModel().BaseAttackSpeed : 1;
}

const SkillSegment* Mimic::GetSkillSegment(const std::string& info,
                                           GameConstant::SkillAbilityType& abilityType) {
  abilityType = GameConstant::SkillAbilityType::NormalAttack;
  const EnemyModel* model = Model();
  return model ? Enemy::FindSkillSegment(model->MetaModel(), info) : nullptr;
}

void Mimic::OnFire(const std::string&) {
  if (SEPlayer* se = SEPlayer::Instance()) se->PlayOneShotByName(kBiteSound);
}

void Mimic::OnTriggerEnter(engine::Object& other) {
  if (isActive_ || !IsAlive() || !IsPlayerBody(other)) return;
  if (MimicHudPresenter* hud = Hud()) hud->SetOpenBtnVisible(true);
}

void Mimic::OnTriggerExit(engine::Object& other) {
  if (!IsPlayerBody(other)) return;
  if (MimicHudPresenter* hud = Hud()) hud->SetOpenBtnVisible(false);
}

void Mimic::OnUpdate(float dt) {
  Creature::OnUpdate(dt);
  if (!Model()) return;
  target_.Reset();
  const PlayerPresenter* player = Player();
  if (isActive_ && IsAlive() && player) {
    const float range = AttackRange();
    // Both sides are squared and the limit is strict: with a range of 2, a player at exactly 2
    // gives 4 < 4 and is out of reach.
    if (MathHelper::XZDisSqr(player->GetObject(), GetObject()) < range * range)
      target_ = &player->GetObject();
  }
  needAttack_ = IsAlive() && target_ && Now() >= lastAttackTime_ + AttackInterval();
  if (IsAlive()) Animate();
}

// The order sets the priority: a stun comes first, then a missing target, then a due bite, and
// last the return to the awake idle.
void Mimic::Animate() {
  if (IsVertigo()) {
    if (currentAnim_ != IDLE_0) PlayAnim(IDLE_0);
    return;
  }
  engine::Object* target = target_.Get();
  if (!target) {
    if (currentAnim_ != IDLE_0) {
      PlayAnim(IDLE_0);
      SetActive(false);
    }
    return;
  }
  engine::Animator* anim = Animator();
  if (needAttack_) {
    lastAttackTime_ = Now();
    PlayAnim(ATTACK);
    needAttack_ = false;
    isAttacking_ = true;
    // An interval of 0.5 s with a clip of 1 s gives speed 2; an interval of 2 s leaves it at 1.
    const float interval = AttackInterval();
    const float clip = Model()->MetaModel().AnimationLength;
    // A bite quicker than its clip plays the clip faster.
    if (anim) anim->SetFloat(ATTACK_SPEED, interval < clip ? clip / interval : 1.f);
  }
  if (!isAttacking_ && currentAnim_ != IDLE_1) PlayAnim(IDLE_1);
  const engine::Vec3 at = target->Position();
  // Looking at a point on the mimic's own height turns it without tilting it.
  GetObject().LookAt({at.x, GetObject().Position().y, at.z});
  if (currentAnim_ == IDLE_0 || currentAnim_ == IDLE_1 || !anim) return;
  const auto state = anim->GetCurrentState(0);
  // While the animator still reports the dormant idle, its normalizedTime does not describe the
  // bite, so the end test has to wait.
  if (state.IsName(IDLE_0)) return;
  if (!state.IsName(IDLE_1) && state.normalizedTime >= 1) {
    PlayAnim(IDLE_1);
    isAttacking_ = false;
  }
}

void Mimic::OnBeHit(float, const DamageSource&) {
  if (IsAlive()) SetHudVisible(true);
}

// The callbacks capture type and count by value and not the mimic, which may be back in the pool
// when the pickups arrive.
void Mimic::DropLoot() {
  GameCenter* root = GameCenter::Instance();
  const EnemyModel* model = Model();
  if (!root || !model) return;
  PlayerPresenter* player = CurrentPlayer();
  engine::Object* flyTo = player ? &player->GetObject() : nullptr;
  const engine::Vec3 at = GetObject().Position();
  for (const LootModel& loot : model->Loots()) {
    const GoodsType type = loot.GoodsType;
    const int count = loot.TotalCount;
    if (count <= 0) continue;
    if (IsWeaponStone(type)) {
      // Stones are the player's at once; the pickups only show them coming.
      root->GetPackageManager().AddGoods(type, count);
      root->GetLootsManager().CreateLootAndCollect(type, at, count, kMaxPickups, flyTo,
                                                   [type, count] { ShowGoodsTipAtPlayer(type, count); });
      if (auto* dialog = DialogManager::GetDialog<SpecialLootInfoDialog>())
        dialog->Init(type, nullptr).Show();
    } else {
      root->GetLootsManager().CreateLootAndCollect(type, at, count, kMaxPickups, flyTo,
                                                   [type, count] { CreditPlayerWithTip(type, count); });
    }
  }
}

// DropLoot needs the model and the position, so it runs before OnMimicDead, which can hand this
// mimic to the pool.
void Mimic::OnDead() {
  StopRush();
  Tracker::Send("mimic", "fight", "kill_done", std::nullopt, nlohmann::ordered_json{{"id", instanceID_}});
  DropLoot();
  PlayAnim(DIE);
  if (MimicManager* manager = MimicManager::Instance()) manager->RemoveOpened(*this);
  SetEnvironmentColliderEnable(false);
  SetCreatureColliderEnable(false);
  SetHudVisible(false);
  if (auto* body = Rigidbody()) body->SetKinematic(true);
  if (MimicManager* manager = MimicManager::Instance()) manager->OnMimicDead(*this);
}

// isActive_ is cleared directly, without touching the manager's list; the manager calls
// RemoveOpened before it returns a mimic. OnOpen is emptied because it captures this mimic.
void Mimic::OnClearState() {
  target_.Reset();
  RefreshHud();
  SetHudVisible(false);
  if (MimicHudPresenter* hud = Hud()) {
    hud->SetOpenBtnVisible(false);
    hud->OnOpen = nullptr;
  }
  if (auto* body = Rigidbody()) body->SetKinematic(true);
  isActive_ = false;
  isAttacking_ = false;
  needAttack_ = false;
  DropModel();
}
