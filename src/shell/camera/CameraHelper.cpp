/*
 * Forwards camera requests to the one registered rig and works out how much ground the normal view
 * covers. The rig registers itself through Init, and its handle is kept in the engine context.
 * Without a rig, requests are dropped and queries return null or false, except that
 * CameraMoveFragment keeps trying, because its caller waits for the finish handler.
 */
#include "shell/camera/CameraHelper.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/Context.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/time/Timer.h"
#include "shell/camera/CameraPresenter.h"

namespace {
double TanDegrees(double degrees) {
  return std::tan(degrees * std::numbers::pi / 180.0);
}
struct Registered {
  engine::Handle<CameraPresenter> rig;
};
Registered& Slot() {
  return engine::Context::Current().Single<Registered>();
}
}  // namespace

void CameraHelper::Init(CameraPresenter* cameraPresenter) {
  // The rig passes itself on creation and null when it is destroyed, provided it is still the
  // registered one.
  Slot().rig = cameraPresenter;
}

CameraPresenter* CameraHelper::Presenter() {
  return Slot().rig.Get();
}

void CameraHelper::CloseUp(engine::Object* target, float duration, std::function<void()> call) {
  if (CameraPresenter* rig = Presenter()) rig->CloseUp(target, duration, std::move(call));
}

void CameraHelper::ResetCamera() {
  if (CameraPresenter* rig = Presenter()) rig->ResetCamera();
}

void CameraHelper::ChangeFlowPos(bool inCamp) {
  CameraPresenter* rig = Presenter();
  if (!rig) return;
  // Done first and in any case: the rig's ChangeFlowPos returns early when the view already fits,
  // and the player must be followed again even then.
  rig->ResetFollowToPlayer();
  rig->ChangeFlowPos(inCamp);
}

void CameraHelper::ChangeToTowerView(engine::Object* tower) {
  CameraPresenter* rig = Presenter();
  if (!rig) return;
  rig->ChangeFollowTarget(tower);
  rig->ChangeToTowerFlowPos(true);
}

void CameraHelper::ChangeToRelicView(engine::Object* target) {
  if (CameraPresenter* rig = Presenter()) rig->ChangeToRelicView(target);
}

void CameraHelper::FogCloseUp() {
  if (CameraPresenter* rig = Presenter()) rig->FogCloseUp();
}

void CameraHelper::HideUI(bool hide) {
  if (CameraPresenter* rig = Presenter()) rig->HideUI(hide);
}

void CameraHelper::CameraMoveFragment(std::string_view moveFragmentID, std::function<void()> finishHandler) {
  if (CameraPresenter* rig = Presenter()) {
    rig->CameraMoveFragment(moveFragmentID, std::move(finishHandler));
    return;
  }
  // The callback has to cancel its own timer, but the handle exists only once Do has returned, so
  // both share it through this pointer. The id is copied into a string because the caller's view
  // may be gone by the time a rig appears.
  auto waiting = std::make_shared<engine::TimerHandle>();
  *waiting =
      engine::Every(0).Do([waiting, id = std::string(moveFragmentID), finish = std::move(finishHandler)] {
        CameraPresenter* rig = Presenter();
        if (!rig) return;
        // Cancelled before the move starts, so the next tick cannot start it again.
        waiting->Cancel();
        rig->CameraMoveFragment(id, finish);
      });
}

engine::Object* CameraHelper::MainCamera() {
  CameraPresenter* rig = Presenter();
  return rig ? rig->MainCamera() : nullptr;
}

engine::Object* CameraHelper::UICamera() {
  CameraPresenter* rig = Presenter();
  return rig ? rig->UICamera() : nullptr;
}

engine::Object* CameraHelper::CameraRoot() {
  CameraPresenter* rig = Presenter();
  return rig ? &rig->GetObject() : nullptr;
}

bool CameraHelper::IsFollowingPlayer() {
  CameraPresenter* rig = Presenter();
  return rig && rig->IsFollowingPlayer();
}

void CameraHelper::ChangeFollowTarget(engine::Object* target) {
  if (CameraPresenter* rig = Presenter()) rig->ChangeFollowTarget(target);
}

float CameraHelper::ZCameraDeltaMin() {
  // The lower edge of the view: 90 - 45 - 30 = 15 degrees from straight down, at height 13.5 about
  // 3.6 ahead.
  return static_cast<float>(TanDegrees(90 - CameraRotationX - CameraFieldOfView / 2)) *
         RelativelyPositionNormal.y;
}

float CameraHelper::ZCameraDeltaMax() {
  // The upper edge: 75 degrees at height 15.4 reaches about 57.5. The angle must stay below 90, or
  // the view has no far edge on the ground.
  return static_cast<float>(TanDegrees(90 - CameraRotationX + CameraFieldOfView / 2)) *
         (RelativelyPositionNormal.y + UserMaxHeight);
}

float CameraHelper::XDeltaMax() {
  const engine::ContextOptions& options = engine::Context::Current().Options();
  const double far = ZCameraDeltaMax();
  const double height = RelativelyPositionNormal.y;
  const double aspect = static_cast<double>(options.screenWidth) / options.screenHeight;
  // The root is the slanted distance to the far edge, about 59. A 1920 by 1080 screen gives 0.5 *
  // 59 * 1.78, about 52.5.
  return static_cast<float>(0.5 * std::sqrt(far * far + height * height) * aspect);
}
