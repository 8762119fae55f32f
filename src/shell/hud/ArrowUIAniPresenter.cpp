/*
 * Builds one endless looping sequence for up to four chevrons at creation and leaves it paused.
 * PlayAni restarts it from the beginning, PauseAni holds it, and destruction kills it.
 */
#include "shell/hud/ArrowUIAniPresenter.h"

#include <chrono>

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/Ease.h"
#include "engine/time/ObjectTweens.h"
#include "engine/time/TweenSequence.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

BRISKTOR_COMPONENT(ArrowUIAniPresenter);

using namespace std::chrono_literals;

void ArrowUIAniPresenter::OnCreate() {
  engine::TweenSequence sequence = engine::Sequence();
  for (const auto& handle : {rectTransform1, rectTransform2, rectTransform3, rectTransform4}) {
    engine::ui::RectTransform* chevron = handle.Get();
    if (!chevron) continue;
    engine::Object& object = chevron->GetObject();
    const float x = chevron->anchoredPosition.x;
    // One loop lasts 1.4 s: squash until 0.4, a short rest, move to y -30 while regaining full
    // height from 0.5 to 1, then on to -69.5. The x read above stays fixed.
    sequence.Insert(0s,
                    engine::ScaleTo(object, engine::Vec3(1, 0.7f, 1), 0.4s).SetEase(engine::Ease::Linear));
    sequence.Insert(0.5s, engine::ui::AnchorMoveTo(*chevron, {x, -30}, 0.5s).SetEase(engine::Ease::Linear));
    sequence.Insert(0.5s, engine::ScaleTo(object, engine::Vec3(1), 0.5s).SetEase(engine::Ease::Linear));
    sequence.Insert(1s, engine::ui::AnchorMoveTo(*chevron, {x, -69.5f}, 0.4s).SetEase(engine::Ease::Linear));
  }
  // Auto-kill is off so that PlayAni can restart the same tween each time.
  upAndDownAni = sequence.SetLoops(-1).Unscaled().SetAutoKill(false).BoundTo(GetObject());
  upAndDownAni.Pause();
}

void ArrowUIAniPresenter::PlayAni() {
  playing_ = true;
  upAndDownAni.Restart();
}

void ArrowUIAniPresenter::PauseAni() {
  playing_ = false;
  upAndDownAni.Pause();
}

void ArrowUIAniPresenter::OnDestroy() {
  upAndDownAni.Kill();
}
