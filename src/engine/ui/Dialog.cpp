/*
 * Shows and hides the window by tweening the canvas group's alpha and the panel's scale. The open
 * flag flips at once, before the tweens finish, and each direction kills the other's tween first
 * so that the two do not fight over the same values.
 */
#include "engine/ui/Dialog.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/ObjectTweens.h"
#include "engine/time/TweenSequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace engine::ui {

BRISKTOR_COMPONENT(Dialog);

void Dialog::OnCreate() {
  CanvasGroup& group = Group();
  group.alpha = 0;
  group.blocksRaycasts = false;
  HideWindow();
  // Null handles are skipped. The listener goes through the virtual OnCloseButton, so a derived
  // dialog's override is what runs.
  for (const Handle<Button>& button : closeButtons)
    if (button) button->AddListener([this] { OnCloseButton(); });
}

CanvasGroup& Dialog::Group() {
  if (CanvasGroup* group = GetObject().Get<CanvasGroup>()) return *group;
  return GetObject().Add<CanvasGroup>();
}

void Dialog::ShowWindow(float scale) {
  if (!window) return;
  window->SetLocalScale(Vec3(scale, scale, 1));
  window->SetActive(true);
}

void Dialog::HideWindow() {
  if (window) window->SetActive(false);
}

bool Dialog::Open(Entrance entrance) {
  if (open_) return false;
  open_ = true;
  // A pending close would otherwise reach its callback and hide the panel just reopened.
  closing_.Kill();
  CanvasGroup& group = Group();
  // Unlike Close, opening starts over from zero even when it interrupts a fade-out.
  group.alpha = 0;
  group.blocksRaycasts = true;
  if (entrance == Entrance::Fade) {
    ShowWindow(1);
    opening_ = FadeTo(group, 1, openSeconds).Unscaled();
  } else {
    ShowWindow(0);
    TweenSequence grow = Sequence().Append(FadeTo(group, 1, openSeconds).SetEase(Ease::OutBack));
    if (window) grow = grow.Join(ScaleTo(*window, 1, openSeconds).SetEase(Ease::OutBack));
    opening_ = grow.Unscaled().BoundTo(*this);
  }
  return true;
}

bool Dialog::Close(Exit exit) {
  if (!open_) return false;
  open_ = false;
  opening_.Kill();
  CanvasGroup& group = Group();
  group.blocksRaycasts = false;
  switch (exit) {
    case Exit::Fade:
    case Exit::Scale: {
      TweenSequence fade = Sequence().Append(FadeTo(group, 0, closeSeconds));
      if (exit == Exit::Scale && window) fade = fade.Join(ScaleTo(*window, 0, closeSeconds));
      // Hiding waits for the tweens, which need the panel active to be seen. The callback captures
      // this dialog, and the sequence is bound to it.
      closing_ = fade.AppendCallback([this] { HideWindow(); }).Unscaled().BoundTo(*this);
      break;
    }
    case Exit::Immediately:
      group.alpha = 0;
      HideWindow();
      break;
    case Exit::Destroy:
      HideWindow();
      GetObject().Destroy();
      break;
  }
  return true;
}

}  // namespace engine::ui
