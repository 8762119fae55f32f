#include "shell/camera/CameraHelper.h"

#include "engine/Context.h"
#include "shell/camera/CameraPresenter.h"

namespace {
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
