#pragma once
#include "engine/scene/Component.h"
#include "engine/time/TweenSequence.h"

// The guide arrow's bob: down and up again, for as long as the arrow shows.
class ArrowAniPresenter : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::TweenSequence loop_;

  BOOST_DESCRIBE_CLASS(ArrowAniPresenter, (engine::Component), (), (), ())
};
