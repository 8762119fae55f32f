/*
 * Builds one endless scale loop in OnCreate, from 1 to 0.9 and back in 1.8 s, and reuses it:
 * OnEnable restarts it from full size and OnDisable pauses it. Auto-kill is off so the sequence
 * stays available for Restart until OnDestroy.
 */
#include "shell/guidance/TipIslandAniPresenter.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/ObjectTweens.h"

BRISKTOR_COMPONENT(TipIslandAniPresenter);

using namespace std::chrono_literals;

void TipIslandAniPresenter::OnCreate() {
  engine::Object& object = GetObject();
  loop_ = engine::Sequence()
              .Append(engine::ScaleTo(object, 0.9f, 1s).SetEase(engine::Ease::Linear))
              .Append(engine::ScaleTo(object, 1.f, 0.8s).SetEase(engine::Ease::Linear))
              .SetLoops(-1)
              .SetAutoKill(false)
              .Unscaled()
              .BoundTo(*this);
  loop_.Pause();
}

void TipIslandAniPresenter::OnEnable() {
  GetObject().SetLocalScale(engine::Vec3(1));
  loop_.Restart();
}

void TipIslandAniPresenter::OnDisable() {
  loop_.Pause();
}

void TipIslandAniPresenter::OnDestroy() {
  loop_.Kill();
}
