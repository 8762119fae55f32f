#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Reactive.h"
#include "engine/scene/Component.h"
#include "engine/time/TweenSequence.h"

namespace engine::ui {
class RectTransform;
}

namespace Brisktor::Dialog {

// The result dialogs' sliding cursor that picks the multiplier, 2x to 5x, of a reward doubled
// by a rewarded video: it sweeps the bar on real time while enabled, 5x at the centre.
class SlidingRewardBarPresenter : public engine::Component {
 public:
  static constexpr float HALF_BAR_LENGTH = 292;
  static constexpr float SLIDE_PERIOD = 2.6f;
  static constexpr float CURSOR_Y = 64;

  // The multiplier of a cursor at `x` from the bar's centre.
  static int RewardMultipleAt(float x);

  engine::Reactive<int> CurrentRewardMultiple{2};
  int GetRewardMultiple() const { return CurrentRewardMultiple.Get(); }
  void PauseAnimation();
  void PlayAnimation();
  // Ends the sweep and parks the cursor at the left end.
  void StopAnimation();
  // Starts the sweep from the left end.
  void ResetAnimation();

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate(float dt) override;

 private:
  void PlaceCursor(float x);

  engine::Handle<engine::ui::RectTransform> cursorTransform;
  engine::TweenSequence seq_;

  BOOST_DESCRIBE_CLASS(SlidingRewardBarPresenter, (engine::Component), (), (), (cursorTransform))
};

}  // namespace Brisktor::Dialog
