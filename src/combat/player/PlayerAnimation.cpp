/*
 * Turns pose numbers and state names into calls on the player body's animator, picking the layer
 * from the weapon held by the model. A pose also settles the layer cover, ends the master stroke
 * and stops a dash, while a state started by name leaves those as they are. Both routes end in
 * PlaySkillAnim, which remembers the name that other parts read back through LastStarted. Without
 * a body the animator calls are skipped.
 */
#include "combat/player/PlayerAnimation.h"

#include "combat/player/PlayerPresenter.h"
#include "engine/core/Log.h"
#include "shell/data/PlayerModel.h"

namespace {
// State and cover of each pose, in the order of PlayerPresenter::AnimType.
struct Pose {
  const char* state;
  bool cover;
};
// PlayAnim uses the AnimType value as the index, so rows and enum values have to move together.
constexpr Pose kPoses[] = {{"Move", false}, {"Pop", false},  {"Hat", true},
                           {"Die", true},   {"Mount", true}, {"Dig", true}};
}  // namespace

engine::Animator* PlayerAnimation::Body() const {
  return player_.Animator();
}

int PlayerAnimation::WeaponLayer() const {
  const PlayerModel* model = player_.Model();
  return !model || model->IsMelee() ? 0 : 1;
}

void PlayerAnimation::PlayAnim(int animType) {
  const Pose& pose = kPoses[animType];
  Cover(pose.cover);
  player_.Combat().SetMasterAttacking(false);
  player_.StopRush();
  PlaySkillAnim(pose.state);
}

void PlayerAnimation::PlaySkillAnim(const std::string& state) {
  engine::Animator* body = Body();
  if (!body) return;
  const int layer = WeaponLayer();
  // A missing state is logged and leaves the remembered name alone, so LastStarted names a state
  // that was really played.
  if (!body->HasState(state, layer)) {
    engine::LogError("the player's controller {} has no state {}", body->ControllerKey(), state);
    return;
  }
  body->Play(state, layer, 0);
  currentAnimName_ = state;
}

void PlayerAnimation::Cover(bool cover) {
  engine::Animator* body = Body();
  // Weights are written to layers 1 and 2, so the controller needs at least three. Covering gives
  // them 0 and 1, uncovering 1 and 0.
  if (!body || WeaponLayer() == 0 || body->LayerCount() < 3) return;
  body->SetLayerWeight(1, cover ? 0.f : 1.f);
  body->SetLayerWeight(2, cover ? 1.f : 0.f);
}

void PlayerAnimation::UseControllerFor(GameConstant::WeaponType weaponType) {
  using Type = GameConstant::WeaponType;
  // Weapon types without a case below keep the sword controller.
  const std::string* key = &player_.swordAC;
  switch (weaponType) {
    case Type::Unarmed:
      key = &player_.emptyAC;
      break;
    case Type::Bow:
    case Type::Crossbow:
    case Type::Gun:
      key = &player_.bowAC;
      break;
    case Type::Spear:
      key = &player_.spearAC;
      break;
    case Type::Hammer:
      key = &player_.hammerAC;
      break;
    case Type::Ax:
      key = &player_.axAC;
      break;
    default:
      break;
  }
  engine::Animator* body = Body();
  // Bow, Crossbow and Gun share one key, so a swap among them leaves the controller in place.
  if (body && body->ControllerKey() != *key) body->SetController(*key);
}

engine::Animator::StateInfo PlayerAnimation::CurrentState() const {
  engine::Animator* body = Body();
  return body ? body->GetCurrentState(WeaponLayer()) : engine::Animator::StateInfo{};
}

void PlayerAnimation::SetFloat(std::string_view name, float value) {
  if (engine::Animator* body = Body()) body->SetFloat(name, value);
}

void PlayerAnimation::Advance(float dt) {
  if (engine::Animator* body = Body()) body->Update(dt);
}
