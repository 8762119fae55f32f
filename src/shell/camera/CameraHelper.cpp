#include "shell/camera/CameraHelper.h"

#include <cmath>
#include <numbers>

#include "engine/Context.h"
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
  Slot().rig = cameraPresenter;
}

CameraPresenter* CameraHelper::Presenter() {
  return Slot().rig.Get();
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
  return static_cast<float>(TanDegrees(90 - CameraRotationX - CameraFieldOfView / 2)) *
         RelativelyPositionNormal.y;
}

float CameraHelper::ZCameraDeltaMax() {
  return static_cast<float>(TanDegrees(90 - CameraRotationX + CameraFieldOfView / 2)) *
         (RelativelyPositionNormal.y + UserMaxHeight);
}

float CameraHelper::XDeltaMax() {
  const engine::ContextOptions& options = engine::Context::Current().Options();
  const double far = ZCameraDeltaMax();
  const double height = RelativelyPositionNormal.y;
  const double aspect = static_cast<double>(options.screenWidth) / options.screenHeight;
  return static_cast<float>(0.5 * std::sqrt(far * far + height * height) * aspect);
}
