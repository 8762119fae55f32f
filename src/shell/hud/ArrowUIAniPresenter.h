#pragma once
#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

// A row of chevrons that light up one after another, over and over, pointing the eye along a
// dialog. Each child is one chevron; the animation runs on real time.
class ArrowUIAniPresenter : public engine::Component {
 public:
  // Seconds from one chevron to the next.
  float step = 0.18f;
  // How large a chevron grows as it lights.
  float pulseScale = 1.25f;

  void PlayAni();
  void PauseAni();
  bool IsPlaying() const { return playing_; }

  void OnDestroy() override;

 private:
  void Build();

  engine::Tween ani_;
  bool built_ = false;
  bool playing_ = false;

  BOOST_DESCRIBE_CLASS(ArrowUIAniPresenter, (engine::Component), (step, pulseScale), (), ())
};
