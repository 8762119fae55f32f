/*
 * Copies the main camera's rotation onto its object in the late update; without a camera nothing
 * changes.
 */
#include "shell/hud/FaceToCamera.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "shell/camera/CameraHelper.h"

BRISKTOR_COMPONENT(FaceToCamera);

void FaceToCamera::OnLateUpdate(float /*dt*/) {
  if (engine::Object* camera = CameraHelper::MainCamera()) GetObject().SetRotation(camera->Rotation());
}
