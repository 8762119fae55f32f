#include "shell/hud/ArrowUIAniPresenter.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/ObjectTweens.h"
#include "engine/time/TweenSequence.h"

BRISKTOR_COMPONENT(ArrowUIAniPresenter);

void ArrowUIAniPresenter::Build() {
  built_ = true;
  engine::TweenSequence sequence = engine::Sequence();
  double at = 0;
  for (engine::Object* chevron : GetObject().Children()) {
    chevron->SetLocalScale(engine::Vec3(1));
    sequence.Insert(engine::Duration(at), engine::ScaleTo(*chevron, pulseScale, step));
    sequence.Insert(engine::Duration(at + step), engine::ScaleTo(*chevron, 1.0f, step));
    at += step;
  }
  sequence.AppendInterval(step * 2);
  ani_ = sequence.SetLoops(-1).Unscaled().SetAutoKill(false).BoundTo(GetObject());
}

void ArrowUIAniPresenter::PlayAni() {
  if (!built_) Build();
  playing_ = true;
  ani_.Restart();
}

void ArrowUIAniPresenter::PauseAni() {
  playing_ = false;
  ani_.Pause();
  for (engine::Object* chevron : GetObject().Children()) chevron->SetLocalScale(engine::Vec3(1));
}

void ArrowUIAniPresenter::OnDestroy() {
  ani_.Kill();
}
