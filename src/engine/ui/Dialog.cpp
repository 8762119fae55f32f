#include "engine/ui/Dialog.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

BRISKTOR_COMPONENT(Dialog);

namespace {

// Quick start, soft landing.
float EaseOut(float t) {
  const float u = 1 - t;
  return 1 - u * u * u;
}

}  // namespace

void Dialog::OnCreate() {
  if (!GetObject().Get<CanvasGroup>()) GetObject().Add<CanvasGroup>();
  for (const Handle<Button>& button : closeButtons)
    if (button) button->AddListener([this] { Close(); });
}

void Dialog::OnEnable() {
  state_ = State::Opening;
  progress_ = 0;
  if (CanvasGroup* group = GetObject().Get<CanvasGroup>()) group->interactable = true;
  Show(0);
}

void Dialog::Close() {
  if (state_ == State::Closing) return;
  state_ = State::Closing;
  // Taps during the fade go nowhere.
  if (CanvasGroup* group = GetObject().Get<CanvasGroup>()) group->interactable = false;
}

void Dialog::OnUpdate(float) {
  const float dt = Ctx().GetClock().RealDelta();
  if (state_ == State::Opening) {
    progress_ = std::min(1.0f, progress_ + dt / std::max(1e-3f, openSeconds));
    if (progress_ >= 1) state_ = State::Open;
    Show(progress_);
  } else if (state_ == State::Closing) {
    progress_ = std::max(0.0f, progress_ - dt / std::max(1e-3f, closeSeconds));
    Show(progress_);
    if (progress_ <= 0) {
      onClosed.Invoke();
      GetObject().Destroy();
    }
  }
}

void Dialog::Show(float openness) {
  const float eased = EaseOut(openness);
  Object& grows = window ? *window : GetObject();
  grows.SetLocalScale(Vec3(Vec2(glm::mix(startScale, 1.0f, eased)), 1));
  if (CanvasGroup* group = GetObject().Get<CanvasGroup>()) group->alpha = eased;
}

}  // namespace engine::ui
