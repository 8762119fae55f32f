#pragma once
#include <array>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

namespace engine::ui {
class RectTransform;
}

// Four chevrons that squash, spring forward and run on along their arrow, over and over, pointing
// the eye along a dialog. The loop runs on real time, built paused; the dialog plays it while it
// shows.
class ArrowUIAniPresenter : public engine::Component {
 public:
  void PlayAni();
  void PauseAni();
  bool IsPlaying() const { return playing_; }

  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Tween upAndDownAni;
  engine::Handle<engine::ui::RectTransform> rectTransform1;
  engine::Handle<engine::ui::RectTransform> rectTransform2;
  engine::Handle<engine::ui::RectTransform> rectTransform3;
  engine::Handle<engine::ui::RectTransform> rectTransform4;
  bool playing_ = false;

  BOOST_DESCRIBE_CLASS(ArrowUIAniPresenter, (engine::Component), (), (),
                       (rectTransform1, rectTransform2, rectTransform3, rectTransform4))
};
