#pragma once
#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/time/TweenSequence.h"
#include "shell/dialog/BaseDialog.h"

namespace engine::ui {
class RectTransform;
}

// The screen wipe: a round hole in a dark cover shrinks until the screen is covered, an action
// runs behind it (the player is moved), and the hole opens again. 2.1 s on the game clock.
//   DialogManager::GetDialog<ArenaTransitionDialog>()->Init(moveHome, nullptr)->Show();
class ArenaTransitionDialog : public BaseDialog {
 public:
  static constexpr float kCloseSeconds = 0.3f;
  static constexpr float kHoldSeconds = 1.0f;
  static constexpr float kOpenSeconds = 0.8f;
  static constexpr float kOpenEndScale = 8;

  ArenaTransitionDialog* Init(std::function<void()> durationAction, std::function<void()> finishHandler);
  void Show() override;
  void Dismiss() override { DismissImmediately(); }
  // How much of the screen the hole leaves open: `maxSize` open, 0 covered.
  float MaskScale() const { return maskScale_; }

  void OnLateUpdate(float dt) override;

 protected:
  void OnShow() override {}
  void OnDismiss() override {}

 private:
  void PlayAnimation();
  void ApplyMask();

  // The hole (an inverse mask over the cover) and the rim that rounds its corners.
  engine::Handle<engine::ui::RectTransform> maskObj;
  engine::Handle<engine::ui::RectTransform> maskRim;
  engine::Vec2 holeSize{330, 330};
  engine::Vec3 maxSize{65, 65, 65};
  std::function<void()> transitionDurationAction;
  std::function<void()> finishAction;
  engine::TweenSequence seq;
  float maskScale_ = 65;

  BOOST_DESCRIBE_CLASS(ArenaTransitionDialog, (BaseDialog), (maskObj, maskRim, holeSize, maxSize), (), ())
};
