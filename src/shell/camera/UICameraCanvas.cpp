/*
 * Each late update copies the UI camera's own active flag onto the canvas on the same object,
 * touching the canvas only when the two differ.
 */
#include "shell/camera/UICameraCanvas.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "shell/camera/CameraHelper.h"

BRISKTOR_COMPONENT(UICameraCanvas);

void UICameraCanvas::OnLateUpdate(float /*dt*/) {
  engine::ui::Canvas* canvas = GetObject().Get<engine::ui::Canvas>();
  if (!canvas) return;
  engine::Object* uiCamera = CameraHelper::UICamera();
  // Without a UI camera the canvas stays shown.
  const bool shown = !uiCamera || uiCamera->ActiveSelf();
  if (canvas->Enabled() != shown) canvas->SetEnabled(shown);
}
