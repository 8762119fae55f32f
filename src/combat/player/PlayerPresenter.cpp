/*
 * Ties the player's helpers to the creature, the physics body, the HUD and the world's managers.
 * OnUpdate runs the helpers in a fixed order: the combat flag and the input are settled first, and
 * movement, targeting and attacks then read them in the same frame. OnFixedUpdate corrects the
 * body's position using the input and combat flag left by the latest frame. The target lists are
 * gathered anew from the managers on each call and hold pointers they do not own. Init supplies
 * the stats, so most queries cope with a model or weapon that is not there.
 */
#include "combat/player/PlayerPresenter.h"

#include <fmt/format.h>
#include "combat/CreatureManager.h"
#include "combat/enemy/Enemy.h"
#include "combat/hat/Hat.h"
#include "combat/hat/HatContainer.h"
#include "combat/player/PlayerAnimatorEventReceiver.h"
#include "combat/weapon/Weapon.h"
#include "data/ResourceMetaModel.h"
#include "data/WeaponLevelModel.h"
#include "economy/ally/AllyBillboardPresenter.h"
#include "engine/Context.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "foundation/NotificationCenter.h"
#include "progression/goblin/CoinMonster.h"
#include "progression/goblin/CoinMonsterManager.h"
#include "progression/mimic/Mimic.h"
#include "progression/mimic/MimicManager.h"
#include "progression/quest/QuestsManager.h"
#include "shell/GameCenter.h"
#include "shell/GameConstant.h"
#include "shell/camera/CameraHelper.h"
#include "shell/data/Containers.h"
#include "shell/data/PlayerModel.h"
#include "shell/effects/ParticleContainer.h"
#include "shell/hud/EnergySlider.h"
#include "shell/hud/HudPresenter.h"
#include "world/construction/ConstructionManager.h"
#include "world/resource/Obstacle.h"
#include "world/resource/ObstacleManager.h"
#include "world/resource/Resource.h"
#include "world/resource/ResourceManager.h"
#include "world/resource/ResourceModel.h"
#include "world/resource/TallTree.h"
#include "world/resource/TallTreeManager.h"

BRISKTOR_COMPONENT(PlayerPresenter);

namespace {
// Below this the character has fallen off the island.
constexpr float kFallLimit = -10;
// In combat, a character this far over the ground is put down on it.
constexpr float kHoverLimit = 0.2f;

// The share of the weapon's combat value that a career can use. A career not named here gives 0,
// which makes the whole of CurrentCombatValue 0.
float CareerFactor(GameConstant::CareerType career) {
  switch (career) {
    case GameConstant::CareerType::Warrior:
    case GameConstant::CareerType::Hunter:
      return 1.0f;
    case GameConstant::CareerType::Worker:
      return 0.5f;
    default:
      return 0;
  }
}
}  // namespace

// The helpers receive the player while it is still being built: members declared after them, such
// as input_ and isStoodUp_, have no value yet. Their constructors should keep the reference and
// call nothing on it.
PlayerPresenter::PlayerPresenter()
    : locomotion_(*this),
      animation_(*this),
      focus_(*this),
      combat_(*this),
      health_(*this),
      career_(*this),
      riding_(*this),
      sequences_(*this) {}

PlayerPresenter::~PlayerPresenter() = default;

// The base goes first, then its HUD handle is pointed at the template's bar. RefreshHpBar and
// ShowHpBar use that handle.
void PlayerPresenter::OnCreate() {
  Creature::OnCreate();
  hudPresenter = hpBar;
  if (engine::Animator* body = Animator())
    animatorEventReceiver_ = body->GetObject().Get<PlayerAnimatorEventReceiver>();
}

// Needs OnCreate to have run, since the cover events come from the receiver found there; without a
// receiver the subscription is skipped. The base must hold the model before the weapon is read
// from it.
void PlayerPresenter::Init(std::shared_ptr<PlayerModel> model) {
  Creature::Init(std::move(model));
  if (const PlayerModel* player = Model()) career_.ChangeWeapon(player->WeaponLevelModel());
  if (PlayerAnimatorEventReceiver* receiver = animatorEventReceiver_.Get())
    receiver->OnCover.Subscribe(*this, [this](int cover) { animation_.Cover(cover != 0); });
  NotificationCenter::DefaultCenter().AddObserver(this, NotificationCenter::Name::WeaponUpgraded,
                                                  [this] { career_.RefreshWeaponLevel(); });
}

void PlayerPresenter::OnStart() {
  career_.RefreshBraid();
  health_.ResetRecoveryClock();
  // A lent career brings its own weapon and level, so the stored career's level and hat must not
  // be put over them.
  if (!career_.IsTempCareer()) {
    career_.RefreshLevel();
    const PlayerModel* model = Model();
    if (model && model->CareerType() != GameConstant::CareerType::None) {
      Hat& hat = Containers::Instance()->GetHatContainer()->GetHat(
          model->CareerType(), hatContainer ? hatContainer->Position() : GetObject().Position());
      career_.SetCurrentHat(hat);
      career_.RefreshWeaponOnCareerChanged();
      // Posted after hat and weapon are in place, so that observers find the new career complete.
      NotificationCenter::DefaultCenter().PostNotification(NotificationCenter::Name::PlayerCareerChanged);
    }
  }
  NotificationCenter::DefaultCenter().AddObserver(this, NotificationCenter::Name::StatueLevelChanged,
                                                  [this] { career_.RefreshLevel(); });
  riding_.LoadTipState();
}

// Drops the observer that Init added. The statue observer belongs to OnStart and stays until
// OnDestroy.
void PlayerPresenter::OnClearState() {
  career_.Clear();
  NotificationCenter::DefaultCenter().RemoveObserver(this, NotificationCenter::Name::WeaponUpgraded);
}

// Both observers capture this, so they must be gone before the object is. The weapon one is
// removed here too, in case OnClearState did not run.
void PlayerPresenter::OnDestroy() {
  NotificationCenter& center = NotificationCenter::DefaultCenter();
  center.RemoveObserver(this, NotificationCenter::Name::WeaponUpgraded);
  center.RemoveObserver(this, NotificationCenter::Name::StatueLevelChanged);
}

// The frame in ten steps, which the helpers' comments refer to by number: 1 the creature's tick,
// 2 the combat flag, 3 regeneration, 4 the joystick, 5 energy, 6 riding, 7 walking, 8 the target,
// 9 the attack cadence, 10 facing, the attack start and the return to moving.
void PlayerPresenter::OnUpdate(float dt) {
  Creature::OnUpdate(dt);
  // Comes before walking, because MovementSpeed chooses between the combat and the peaceful speed
  // by this flag.
  focus_.CheckIsCombatStatus();
  health_.AutoRecoverHP();
  // Riding and walking come after this, so they work with this frame's touch. Halt or a stun may
  // clear the input again before facing reads it.
  input_ = joystick_.Update(Ctx(), IsAlive());
  combat_.UpdateEnergy();
  riding_.UpdateMount();
  locomotion_.UpdateMove();
  combat_.UpdateTarget();
  combat_.UpdateNormalAttackCooldown();
  // Step 10: nothing of it while dead or riding.
  if (!IsAlive() || IsRiding()) return;
  if (!locomotion_.UpdateFacingAndBlend()) return;
  // An attack begun in this frame skips the return to moving, which would otherwise judge the
  // animator's state right after the start.
  if (combat_.StartAttack()) return;
  locomotion_.ReturnToMoveWhenPoseEnded();
}

// Works on the physics body at the fixed rate: holds it before the camera exists, pins it while
// idle, rescues it from a fall and keeps it on the ground in combat.
void PlayerPresenter::OnFixedUpdate(float) {
  engine::Rigidbody* body = Rigidbody();
  if (!body) return;
  // Repeated on each fixed step, so gravity cannot pull the hero down while waiting.
  if (!CameraHelper::CameraRoot()) {
    // Until the island's camera exists the hero waits where play will start: home, or the prologue.
    const std::optional<engine::Vec3> held =
        GameCenter::Instance()->GetQuestsManager().NeedForceTeleportPosition();
    body->SetPosition(held.value_or(GameConstant::PLAYER_INIT_POS));
    return;
  }
  // Idle out of combat, the character cannot be pushed.
  const bool still = input_ == engine::Vec2(0) && !IsRushing() && !IsCombatStatus();
  // Set on every step, so the first input, rush or combat frees the body again.
  body->SetFreezePosition(still, still);
  // A body at height -10.5 is brought back to the start position with its HP untouched.
  if (body->Position().y < kFallLimit) Teleport(GameConstant::PLAYER_INIT_POS);
  if (IsCombatStatus()) SnapToGround();
}

// The caller has already checked that there is a body. A body at 1.5 over ground at 1.2 is put
// down; one at 1.35 is within the 0.2 limit and left alone.
void PlayerPresenter::SnapToGround() {
  engine::Rigidbody& body = *Rigidbody();
  const engine::World& world = Ctx().GetWorld();
  // The ray starts slightly above the feet, so that a body resting exactly on the surface, or a
  // little inside it, still finds the ground below.
  const engine::Vec3 from = body.Position() + engine::Vec3(0, 0.1f, 0);
  const auto hit =
      Ctx().GetPhysics().Raycast(from, engine::Vec3(0, -1, 0), std::numeric_limits<float>::max(),
                                 engine::LayerBit(world.LayerIndex(GameConstant::Layer::GROUND)));
  if (!hit || body.Position().y - hit->point.y <= kHoverLimit) return;
  body.SetPosition(hit->point);
  const engine::Vec3 velocity = body.Velocity();
  // A downward speed of 1 replaces whatever vertical speed there was, so the body is not lifted
  // off again at once. Sideways motion is kept.
  body.SetVelocity({velocity.x, -1, velocity.z});
}

PlayerAnimatorEventReceiver* PlayerPresenter::AnimatorEventReceiver() const {
  return animatorEventReceiver_.Get();
}

// The cast holds because Init accepts nothing but a PlayerModel for the base to keep. Null before
// Init.
PlayerModel* PlayerPresenter::Model() const {
  return static_cast<PlayerModel*>(Creature::Model());
}

// FaceTowards turns the rotation object and not the root, so the facing is read from there first.
engine::Vec3 PlayerPresenter::Forward() const {
  const engine::Object* turn = RotationObj();
  return turn ? turn->Forward() : GetObject().Forward();
}

engine::Object* PlayerPresenter::FirePoint() const {
  const Weapon* weapon = CurrentWeapon();
  return weapon ? weapon->FirePoint() : nullptr;
}

int PlayerPresenter::WeaponLevel() const {
  const PlayerModel* model = Model();
  return model && model->WeaponLevelModel() ? model->WeaponLevelModel()->Level : 0;
}

// Career share times statue factor times weapon value. Statue level 1 gives COMBAT_PARAM_A alone,
// level 3 gives A plus twice B; a Worker gets half of the product. Without a weapon the value is
// 0.
float PlayerPresenter::CurrentCombatValue() const {
  const PlayerModel* model = Model();
  if (!model || !model->WeaponLevelModel()) return 0;
  const int statueLevel = GameCenter::Instance()->GetConstructionManager().ConsLevel("Statue");
  return CareerFactor(model->CareerType()) *
         (static_cast<float>(statueLevel - 1) * GameConstant::COMBAT_PARAM_B + GameConstant::COMBAT_PARAM_A) *
         model->WeaponLevelModel()->CombatValue;
}

engine::Object* PlayerPresenter::BodyObject() const {
  engine::Animator* body = Animator();
  return body ? &body->GetObject() : nullptr;
}

// The time is noted so that others can tell a jump from walking. With a rigidbody the body itself
// is moved, since the physics holds the position.
void PlayerPresenter::Teleport(engine::Vec3 position) {
  latestTeleportTime_ = static_cast<float>(Now());
  if (engine::Rigidbody* body = Rigidbody())
    body->SetPosition(position);
  else
    GetObject().SetPosition(position);
}

void PlayerPresenter::SetRotation(const engine::Quat& rotation) {
  if (engine::Object* turn = RotationObj()) turn->SetRotation(rotation);
}

void PlayerPresenter::FaceTowards(engine::Vec3 point) {
  engine::Object* turn = RotationObj();
  if (!turn) return;
  const engine::Vec3 own = turn->Position();
  // Levelling the point keeps the character upright: from (0, 1, 0), the point (3, 5, 4) is looked
  // at as (3, 1, 4).
  point.y = own.y;
  // A point straight above, below or on the character leaves no direction to look in, so the old
  // facing stays.
  if (glm::length(point - own) < 1e-4f) return;
  turn->LookAt(point);
}

void PlayerPresenter::RefreshHpBar() {
  const PlayerModel* model = Model();
  if (HudPresenter* bar = hudPresenter.Get(); bar && model)
    bar->RefreshBloodViewNoAni(model->HP, model->MaxHP);
}

void PlayerPresenter::ShowHpBar(bool show) {
  if (HudPresenter* bar = hudPresenter.Get()) bar->SetHudVisible(show);
}

void PlayerPresenter::ShowEnergy(float energy) {
  if (EnergySlider* slider = energySlider.Get()) slider->SetValue(energy);
}

void PlayerPresenter::ShowTip(const std::string& key) {
  if (AllyBillboardPresenter* board = allyBillboardPresenter.Get()) board->ShowTips(key, true);
}

// The effect's name is built from weapon ID and segment: ID "Ax" with segment 1 gives "Ax_0_1".
// The range reaches out from the character, so it is doubled to span both sides: 3 becomes 6.
void PlayerPresenter::PlayAttackEffect(int segmentIndex, float segmentRange) {
  const PlayerModel* model = Model();
  const WeaponLevelModel* weapon = model ? model->WeaponLevelModel() : nullptr;
  const engine::Object* turn = RotationObj();
  if (!weapon || !turn) return;
  Containers::Instance()->GetParticleContainer()->PlayAttackEffect(
      fmt::format("{}_0_{}", weapon->ID, segmentIndex), GetObject().Position(), turn->Rotation(),
      2 * segmentRange);
}

// The pointers are good for use at once; a list kept over frames could name creatures that are
// gone.
std::vector<ITarget*> PlayerPresenter::EnemyTargets() const {
  const std::vector<Enemy*>& enemies = GameCenter::Instance()->GetCreatureManager().AllEnemies();
  std::vector<ITarget*> targets(enemies.begin(), enemies.end());
  if (const CoinMonsterManager* goblins = CoinMonsterManager::Instance())
    for (CoinMonster* goblin : goblins->ActiveCoinMonster()) targets.push_back(goblin);
  if (const MimicManager* mimics = MimicManager::Instance())
    for (Mimic* mimic : mimics->Mimics()) targets.push_back(mimic);
  return targets;
}

std::vector<ITarget*> PlayerPresenter::ResourceTargets(float radius) const {
  std::vector<ITarget*> targets;
  if (const ResourceManager* resources = ResourceManager::Instance())
    for (Resource* resource : resources->ShownNear(GetObject().Position(), radius))
      targets.push_back(resource);
  return targets;
}

// The manager keeps handles, and those whose tree no longer exists are left out.
std::vector<ITarget*> PlayerPresenter::TallTreeTargets() const {
  std::vector<ITarget*> targets;
  if (const TallTreeManager* trees = TallTreeManager::Instance())
    for (const engine::Handle<TallTree>& tree : trees->TallTrees())
      if (TallTree* live = tree.Get()) targets.push_back(live);
  return targets;
}

std::vector<ITarget*> PlayerPresenter::ObstacleTargets() const {
  std::vector<ITarget*> targets;
  if (const ObstacleManager* obstacles = ObstacleManager::Instance())
    for (const engine::Handle<Obstacle>& obstacle : obstacles->ActiveObstacles())
      if (Obstacle* live = obstacle.Get()) targets.push_back(live);
  return targets;
}

// Compares squared distances on the ground plane, so height plays no part: offsets (3, 4) and (0,
// 4.5) give 25 and 20.25, and the second wins. On a tie the first one found stays.
Resource* PlayerPresenter::ClosestResource(GameConstant::ResourceType type, float zLimit) const {
  const ResourceManager* resources = ResourceManager::Instance();
  if (!resources) return nullptr;
  // With no axe available this stays -1, which rules out every node of resource level 1 or higher.
  int toolLevel = -1;
  for (const WeaponLevelModel* weapon :
       GameCenter::Instance()->GetConstructionManager().AvailableWeaponLevelModels(
           GameConstant::CareerType::Worker))
    if (weapon->ID == "Ax") {
      toolLevel = weapon->Level;
      break;
    }
  const engine::Vec3 own = GetObject().Position();
  Resource* closest = nullptr;
  float closestSqr = std::numeric_limits<float>::max();
  for (const engine::Handle<Resource>& handle : resources->AllResources(type)) {
    Resource* resource = handle.Get();
    if (!resource || !resource->IsAlive() || !resource->Model()) continue;
    // Resource levels run one ahead of tool levels: a node of level 3 needs an axe of level 2 or
    // more.
    if (resource->Model()->MetaModel->ResourceLevel - 1 > toolLevel) continue;
    const engine::Vec3 at = resource->GetObject().Position();
    // A node exactly on the limit is left out too.
    if (at.z >= zLimit) continue;
    const float dx = at.x - own.x, dz = at.z - own.z;
    if (dx * dx + dz * dz < closestSqr) {
      closestSqr = dx * dx + dz * dz;
      closest = resource;
    }
  }
  return closest;
}

// Coin goblins are missing here though EnemyTargets has them, so a goblin does not set the focus
// flag by targeting the player. The caller tests for life itself.
std::vector<const Creature*> PlayerPresenter::FocusCandidates() const {
  const std::vector<Enemy*>& enemies = GameCenter::Instance()->GetCreatureManager().AllEnemies();
  std::vector<const Creature*> candidates(enemies.begin(), enemies.end());
  if (const MimicManager* mimics = MimicManager::Instance())
    for (const Mimic* mimic : mimics->Mimics()) candidates.push_back(mimic);
  return candidates;
}
