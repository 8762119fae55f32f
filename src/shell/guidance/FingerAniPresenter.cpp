/*
 * Pulses its own object's scale from kRestScale up to 0.7 and back, then rests, one cycle taking
 * 0.9 s. OnEnable resets the scale first because OnDisable can kill the loop in the middle of a
 * swell.
 */
#include "shell/guidance/FingerAniPresenter.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/ObjectTweens.h"

BRISKTOR_COMPONENT(FingerAniPresenter);

using namespace std::chrono_literals;

void FingerAniPresenter::OnCreate() {
  GetObject().SetLocalScale(engine::Vec3(kRestScale));
  GetObject().SetLocalRotation(engine::Quat(1, 0, 0, 0));
}

void FingerAniPresenter::OnEnable() {
  engine::Object& object = GetObject();
  object.SetLocalScale(engine::Vec3(kRestScale));
  loop_ = engine::Sequence()
              .Append(engine::ScaleTo(object, 0.7f, 0.4s))
              .Append(engine::ScaleTo(object, kRestScale, 0.4s))
              .AppendInterval(0.1s)
              .SetLoops(-1)
              .Unscaled()
              .BoundTo(*this);
}

void FingerAniPresenter::OnDisable() {
  loop_.Kill();
}
