#pragma once
#include "engine/core/Handle.h"
#include "engine/time/Tween.h"
#include "engine/time/TweenSequence.h"
#include "shell/dialog/BaseDialog.h"

namespace engine {
class Object;
namespace ui {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace ui
}  // namespace engine

// The boss warning: a red flash opens over the screen, the hint zooms in over a scrolling black
// strip, holds, flashes away, and the dialog removes itself. 3.2 s on real time; each warning
// is a fresh instance.
//   DialogManager::GetDialog<BossComingDialog>()->Show();
class BossComingDialog : public BaseDialog {
 public:
  static constexpr float kStripPeriod = 1044;
  static constexpr float kStripSeconds = 5;
  static constexpr double kSeconds = 3.2;

  void Show() override { ShowWithFade(); }
  void Dismiss() override { DismissWithDestroy(); }

 protected:
  void OnShow() override { PlayAni(); }
  void OnDismiss() override {}

 private:
  void PlayAni();
  float LightHeight() const;
  void SetLightHeight(float height);
  void SetHintScale(float scale);

  engine::Handle<engine::ui::Image> redLight;
  engine::Handle<engine::ui::CanvasGroup> redBgCg;
  engine::Handle<engine::ui::RectTransform> blackTrans;
  engine::Handle<engine::Object> hintTrans;
  engine::TweenSequence sequence;
  engine::Tween stripLoop_;

  BOOST_DESCRIBE_CLASS(BossComingDialog, (BaseDialog), (redLight, redBgCg, blackTrans, hintTrans), (), ())
};
