#include "shell/camera/CameraPresenter.h"

#include <algorithm>

#include "combat/CreatureManager.h"
#include "combat/player/PlayerPresenter.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "shell/GameCenter.h"
#include "shell/camera/CameraHelper.h"
#include "world/terrain/GroundCellManager.h"

BRISKTOR_COMPONENT(CameraPresenter);

namespace {
engine::Object* PlayerObject() {
  if (!GameCenter::IsNotNull()) return nullptr;
  PlayerPresenter* player = GameCenter::Instance()->GetCreatureManager().Player();
  return player ? &player->GetObject() : nullptr;
}
}  // namespace

engine::Object* CameraPresenter::MainCamera() const {
  const auto& children = GetObject().Children();
  return children.empty() ? nullptr : children.front();
}

engine::Object* CameraPresenter::UICamera() const {
  engine::Object* main = MainCamera();
  return main && !main->Children().empty() ? main->Children().front() : nullptr;
}

void CameraPresenter::OnCreate() {
  relativelyPosition_ = CameraHelper::RelativelyPositionNormal;
  CameraHelper::Init(this);
}

void CameraPresenter::OnStart() {
  followTarget_ = PlayerObject();
  if (engine::Object* main = MainCamera()) main->SetLocalRotation(engine::Euler(oriRotate));
  if (followTarget_) GetObject().SetPosition(followTarget_->Position());
}

void CameraPresenter::ChangeFollowTarget(engine::Object* target) {
  isFollowingPlayer_ = target && target == PlayerObject();
  followTarget_ = target;
}

void CameraPresenter::OnUpdate(float dt) {
  if (GameCenter::IsNotNull()) GameCenter::Instance()->GetGroundCellManager().Update();
  if (engine::Object* main = MainCamera()) main->SetLocalPosition(followRate * relativelyPosition_);
  if (!needFollow_ || !followTarget_) return;
  const engine::Vec3 p = GetObject().Position();
  const engine::Vec3 q = followTarget_->Position();
  GetObject().SetPosition(p + (q - p) * std::clamp(dt * followSpeed, 0.f, 1.f));
}

void CameraPresenter::OnDestroy() {
  if (CameraHelper::Presenter() == this) CameraHelper::Init(nullptr);
}
