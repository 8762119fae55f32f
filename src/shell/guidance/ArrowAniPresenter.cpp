/*
 * Moves its own object between local heights 50 and 30 in an endless loop while enabled. OnEnable
 * resets the height and builds a new sequence, since OnDisable kills the old one.
 */
#include "shell/guidance/ArrowAniPresenter.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/ObjectTweens.h"

BRISKTOR_COMPONENT(ArrowAniPresenter);

using namespace std::chrono_literals;

void ArrowAniPresenter::OnEnable() {
  engine::Object& object = GetObject();
  object.SetLocalPosition({0, 50, 0});
  loop_ = engine::Sequence()
              .Append(engine::LocalMoveTo(object, {0, 30, 0}, 1s).SetEase(engine::Ease::Linear))
              .Append(engine::LocalMoveTo(object, {0, 50, 0}, 0.8s))
              .SetLoops(-1)
              .Unscaled()
              .BoundTo(*this);
}

void ArrowAniPresenter::OnDisable() {
  loop_.Kill();
}
