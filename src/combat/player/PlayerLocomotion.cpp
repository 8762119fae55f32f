/*
 * Turns the frame's input into body velocity, facing, blend values and footstep sounds. UpdateMove
 * runs first and may clear the input, and the facing step later in the same frame reads what it
 * left. Stun, riding, rushing and scripted poses each switch off a different part of this. The
 * last step watches the animator and brings a finished pose back to the move state.
 */
#include "combat/player/PlayerLocomotion.h"

#include "combat/player/PlayerPresenter.h"
#include "data/WeaponLevelModel.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "foundation/sound/SEPlayer.h"
#include "shell/GameCenter.h"
#include "shell/camera/CameraHelper.h"
#include "shell/data/PlayerModel.h"
#include "world/construction/ConstructionManager.h"

namespace {
// The move clips plant their feet at 8 units/s.
constexpr float kMoveClipSpeed = 0.125f;
// A foot lower than this over the character's own position has landed.
constexpr float kFootGroundHeight = 0.15f;

bool IsRanged(const PlayerModel* model) {
  using Type = GameConstant::WeaponType;
  const WeaponLevelModel* weapon = model ? model->WeaponLevelModel() : nullptr;
  return weapon && (weapon->WeaponType == Type::Bow || weapon->WeaponType == Type::Crossbow ||
                    weapon->WeaponType == Type::Gun);
}

bool IsAx(const PlayerModel* model) {
  const WeaponLevelModel* weapon = model ? model->WeaponLevelModel() : nullptr;
  return weapon && weapon->WeaponType == GameConstant::WeaponType::Ax;
}
}  // namespace

// The statue or building bonus is added to both speeds alike, in combat and out of it. Without a
// model the speed is 0.
float PlayerLocomotion::MovementSpeed() const {
  const PlayerModel* model = player_.Model();
  if (!model) return 0;
  const float base = player_.IsCombatStatus() ? model->MovementSpeed : model->MovementSpeedWithoutCombat();
  return base + GameCenter::Instance()->GetConstructionManager().MovementSpeedBonus();
}

bool PlayerLocomotion::CantMove() const {
  return player_.IsPutingOnHat() || !CameraHelper::IsFollowingPlayer() || !player_.IsStoodUp();
}

// Clearing the input matters as much as stopping the body: facing, blend and the fixed step's
// position freeze all read it later.
void PlayerLocomotion::Halt() {
  isMoving_ = false;
  if (engine::Rigidbody* body = player_.Rigidbody()) body->SetVelocity(engine::Vec3(0));
  player_.SetInput(engine::Vec2(0));
}

void PlayerLocomotion::UpdateMove() {
  if (player_.IsRiding()) return;
  if (!player_.IsAlive() || CantMove()) {
    Halt();
    return;
  }
  // Unlike Halt, a stun leaves the body's velocity alone and takes away just the control.
  if (player_.IsVertigo()) {
    isMoving_ = false;
    player_.SetInput(engine::Vec2(0));
    return;
  }
  const engine::Vec2 input = player_.Input();
  // A rush drives the body itself, so walking must not overwrite its velocity. The moving flag
  // below still follows the input.
  if (!player_.IsRushing())
    if (engine::Rigidbody* body = player_.Rigidbody()) {
      const float speed = MovementSpeed() * player_.MovementSpeedDebuffRate();
      body->SetHorizontalVelocity({speed * input.x, 0, speed * input.y});
    }
  isMoving_ = input != engine::Vec2(0);
  RefreshFootstep();
}

// Each foot sounds once on its way down and must rise to the limit again before it can repeat.
// With the character at height 2 the limit is 2.15: a foot going from 2.3 to 2.1 is heard, and
// stays silent while it remains below.
void PlayerLocomotion::RefreshFootstep() {
  if (!isMoving_ || player_.IsRiding()) return;
  const float ground = player_.GetObject().Position().y + kFootGroundHeight;
  auto step = [ground](engine::Object* foot, bool& onGround) {
    if (!foot) return;
    if (foot->Position().y < ground) {
      if (!onGround) SEPlayer::Instance()->PlayOneShot(SEPlayer::SoundEffectType::PlayerFootstep);
      onGround = true;
    } else {
      onGround = false;
    }
  };
  step(player_.foot1.Get(), foot1OnGround_);
  step(player_.foot2.Get(), foot2OnGround_);
}

// A melee fighter faces its path while walking and its target while standing; a ranged one faces
// its target even while walking. False tells OnUpdate to start no attack and skip the return to
// moving.
bool PlayerLocomotion::UpdateFacingAndBlend() {
  PlayerAnimation& animation = player_.Animation();
  // Scales the clip to the real speed so the feet do not slide: 8 units/s plays it at 1, 6 at
  // 0.75. Standing uses the normal rate.
  animation.SetFloat("MoveSpeed", isMoving_ ? MovementSpeed() * kMoveClipSpeed : 1.f);
  if (player_.IsVertigo()) {
    animation.SetFloat("MoveX", 0);
    animation.SetFloat("MoveY", 0);
    player_.PlayAnim(PlayerPresenter::AnimType::IdleAndMove);
    return false;
  }
  const engine::Vec2 input = player_.Input();
  const bool hasInput = input != engine::Vec2(0);
  const engine::Vec3 ahead = player_.GetObject().Position() + engine::Vec3(input.x, 0, input.y);
  engine::Object* target = player_.Target();
  const PlayerModel* model = player_.Model();
  if (!IsRanged(model)) {
    if (!hasInput) {
      // With an Ax in hand, standing still does not turn the character toward the target here.
      if (target && !IsAx(model)) player_.FaceTowards(target->Position());
      animation.SetFloat("MoveY", 0);
    } else {
      if (!player_.IsRushing()) player_.FaceTowards(ahead);
      animation.SetFloat("MoveY", 1);
    }
    return true;
  }
  if (target)
    player_.FaceTowards(target->Position());
  else if (hasInput)
    player_.FaceTowards(ahead);
  // Strafing: the blend follows the input as the turned body sees it.
  if (engine::Object* turn = player_.RotationObj()) {
    // The point lies one unit along the input, or at the character itself without input. Walking
    // straight back from the target gives about MoveX 0 and MoveY -1, so the backward clip plays.
    const engine::Vec3 local = turn->InverseTransformPoint(ahead);
    animation.SetFloat("MoveX", local.x);
    animation.SetFloat("MoveY", local.z);
  }
  return true;
}

// Runs when no attack began this frame. The named states are left alone; any other pose goes back
// to moving once it has played through, so 0.6 waits and 1.02 returns.
void PlayerLocomotion::ReturnToMoveWhenPoseEnded() {
  const engine::Animator::StateInfo state = player_.Animation().CurrentState();
  // A dig loops until the dig ends it.
  if (state.IsName("Move") || state.IsName("Mount") || state.IsName("Hat") || state.IsName("Dig")) {
    // A weapon pick, stun or death during the hat leads straight here: finish the hat.
    if (state.IsName("Move") && player_.IsPutingOnHat()) player_.Career().FinishPendingHat();
    return;
  }
  if (state.normalizedTime < 1) return;
  // Cleared here as well, because a hat flag left set would keep CantMove true and hold the player
  // still.
  player_.Career().SetPutingOnHat(false);
  player_.PlayAnim(PlayerPresenter::AnimType::IdleAndMove);
}
