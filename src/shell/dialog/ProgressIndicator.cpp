/*
 * Builds one looping rotation at creation and holds it paused until OnStart or a caller plays it.
 */
#include "shell/dialog/ProgressIndicator.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/ObjectTweens.h"

BRISKTOR_COMPONENT(ProgressIndicator);

void ProgressIndicator::OnCreate() {
  // The turn and duration are read here once, so later changes to the fields don't reach the
  // tween.
  rotateTween_ = engine::LocalRotateTo(GetObject(), rotateVector3, duration, engine::RotateMode::Beyond360)
                     .SetEase(engine::Ease::Linear)
                     .SetLoops(-1);
  rotateTween_.Pause();
}

void ProgressIndicator::OnStart() {
  if (autoPlay) Play();
}

void ProgressIndicator::Play() {
  rotateTween_.Play();
}

void ProgressIndicator::Pause() {
  rotateTween_.Pause();
}
