#include "combat/player/PlayerPresenter.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/time/Clock.h"
#include "foundation/sound/SEPlayer.h"
#include "foundation/sound/SoundPresenter.h"
#include "shell/GameConstant.h"
#include "shell/camera/CameraHelper.h"
#include "shell/data/PlayerModel.h"
#include "shell/data/SOCenter.h"

BRISKTOR_COMPONENT(PlayerPresenter);

namespace {
// Below this the character has fallen off the island.
constexpr float kFallLimit = -10;
}  // namespace

void PlayerPresenter::OnCreate() {
  body_ = GetObject().Get<engine::Rigidbody>();
}

PlayerPresenter::PlayerPresenter() = default;
PlayerPresenter::~PlayerPresenter() = default;

void PlayerPresenter::Init() {
  using Career = GameConstant::CareerType;
  if (const PlayerSO* record = SOCenter::Instance().CreatureSOCenter().GetPlayerMetaModel(Career::None, 1))
    model_ = std::make_unique<PlayerModel>(*record, GameConstant::Camp::Ally, Career::None, nullptr);
}

float PlayerPresenter::MovementSpeed() const {
  return movementSpeedWithoutCombat;
}

bool PlayerPresenter::CantMove() const {
  return !CameraHelper::IsFollowingPlayer();
}

void PlayerPresenter::Teleport(engine::Vec3 position) {
  latestTeleportTime_ = static_cast<float>(Ctx().GetClock().Time());
  if (engine::Rigidbody* body = body_.Get())
    body->SetPosition(position);
  else
    GetObject().SetPosition(position);
}

void PlayerPresenter::EnterArea(const std::string& areaID) {
  if (std::find(areaIDs_.begin(), areaIDs_.end(), areaID) == areaIDs_.end()) areaIDs_.push_back(areaID);
  RefreshAreas();
}

void PlayerPresenter::ExitArea(const std::string& areaID) {
  const auto it = std::find(areaIDs_.begin(), areaIDs_.end(), areaID);
  if (it == areaIDs_.end()) return;
  areaIDs_.erase(it);
  RefreshAreas();
}

void PlayerPresenter::RefreshAreas() {
  campID_.reset();
  openCampID_.reset();
  arenaID_.reset();
  endlessTrialID_.reset();
  for (const std::string& id : areaIDs_) {
    if (id.starts_with("Camp")) {
      campID_ = id;
    } else if (id.starts_with("OpenCamp")) {
      openCampID_ = id;
      return;
    } else if (id.starts_with("Arena")) {
      arenaID_ = id;
    } else if (id.starts_with("EndlessTrial")) {
      endlessTrialID_ = id;
    } else {
      continue;
    }
    SoundPresenter::Instance()->AutoChangeBGM();
    return;
  }
  SoundPresenter::Instance()->AutoChangeBGM();
}

void PlayerPresenter::OnUpdate(float) {
  input_ = joystick_.Update(Ctx(), IsAlive());
  UpdateMove();
  UpdateAnimator();
}

void PlayerPresenter::UpdateMove() {
  engine::Rigidbody* body = body_.Get();
  if (!IsAlive() || CantMove()) {
    isMoving_ = false;
    if (body) body->SetVelocity(engine::Vec3(0));
    input_ = engine::Vec2(0);
    return;
  }
  const float speed = MovementSpeed();
  if (body) body->SetHorizontalVelocity({speed * input_.x, 0, speed * input_.y});
  isMoving_ = input_ != engine::Vec2(0);
  RefreshFootstep();
}

void PlayerPresenter::RefreshFootstep() {
  if (!isMoving_) return;
  // A foot lands when it dips below this height over the character's own.
  const float ground = GetObject().Position().y + 0.15f;
  auto step = [ground](const engine::Handle<engine::Object>& foot, bool& onGround) {
    if (!foot) return;
    if (foot->Position().y < ground) {
      if (!onGround) SEPlayer::Instance()->PlayOneShot(SEPlayer::SoundEffectType::PlayerFootstep);
      onGround = true;
    } else {
      onGround = false;
    }
  };
  step(foot1, foot1OnGround_);
  step(foot2, foot2OnGround_);
}

void PlayerPresenter::UpdateAnimator() {
  engine::Animator* body = animator.Get();
  if (!body) return;
  body->SetFloat("MoveSpeed", isMoving_ ? MovementSpeed() * 0.125f : 1.f);
  body->SetFloat("MoveY", isMoving_ ? 1.f : 0.f);
  if (isMoving_)
    if (engine::Object* turn = rotationObj.Get())
      turn->LookAt(GetObject().Position() + engine::Vec3(input_.x, 0, input_.y));
}

void PlayerPresenter::OnFixedUpdate(float) {
  engine::Rigidbody* body = body_.Get();
  if (!body) return;
  if (!CameraHelper::CameraRoot()) {
    body->SetPosition(GameConstant::PLAYER_INIT_POS);
    return;
  }
  // Idle out of combat, the character cannot be pushed.
  const bool idle = input_ == engine::Vec2(0);
  body->SetFreezePosition(idle, idle);
  if (body->Position().y < kFallLimit) Teleport(GameConstant::PLAYER_INIT_POS);
}

engine::Object* PlayerPresenter::RotationObj() const {
  return rotationObj.Get();
}
