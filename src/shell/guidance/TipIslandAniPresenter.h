#pragma once
#include "engine/scene/Component.h"
#include "engine/time/TweenSequence.h"

// A slow pulse that draws the eye to a widget of the quest panel (the claim button).
class TipIslandAniPresenter : public engine::Component {
 public:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::TweenSequence loop_;

  BOOST_DESCRIBE_CLASS(TipIslandAniPresenter, (engine::Component), (), (), ())
};
