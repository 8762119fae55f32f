/*
 * Plays the boss warning as soon as the dialog is shown, through two independent animations: an
 * endless strip scroll and a single sequence for the light, tint and hint. The sequence's
 * completion dismisses the dialog, so no caller has to close it. The small getters and setters let
 * the tweens work on handles that may be empty, in which case that part is left out.
 */
#include "progression/arena/BossComingDialog.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

BRISKTOR_COMPONENT(BossComingDialog);

float BossComingDialog::LightHeight() const {
  return redLight ? redLight->GetObject().LocalScale().y : 0;
}

void BossComingDialog::SetLightHeight(float height) {
  if (!redLight) return;
  engine::Object& light = redLight->GetObject();
  // Only y changes; x and z keep the scale they already have.
  const engine::Vec3 scale = light.LocalScale();
  light.SetLocalScale({scale.x, height, scale.z});
}

void BossComingDialog::SetHintScale(float scale) {
  if (hintTrans) hintTrans->SetLocalScale(engine::Vec3(scale));
}

void BossComingDialog::PlayAni() {
  using engine::To;
  // The strip's pattern repeats every period, so a jump back by one period is not seen.
  if (blackTrans)
    stripLoop_ =
        engine::ui::AnchorMoveTo(*blackTrans, {-kStripPeriod, blackTrans->anchoredPosition.y}, kStripSeconds)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1)
            .Unscaled()
            .BoundTo(*this);
  auto height = [this] { return LightHeight(); };
  auto setHeight = [this](float h) { SetLightHeight(h); };
  auto lightAlpha = [this] { return redLight ? redLight->color.a : 0.f; };
  auto setLightAlpha = [this](float a) {
    if (redLight) redLight->SetAlpha(a);
  };
  auto tint = [this] { return redBgCg ? redBgCg->alpha : 0.f; };
  auto setTint = [this](float a) {
    if (redBgCg) redBgCg->alpha = a;
  };
  auto hint = [this] { return hintTrans ? hintTrans->LocalScale().x : 1.f; };
  auto setHint = [this](float s) { SetHintScale(s); };
  // Builds a callback for the sequence; `show` is captured by value because the callback runs long
  // after PlayAni returns.
  auto showHint = [this](bool show) {
    return [this, show] {
      if (hintTrans) hintTrans->SetActive(show);
    };
  };
  sequence.Kill();
  // The light opens by 0.2 s and the hint appears; by 0.4 s the light has thinned and faded while
  // the hint reaches normal size. All holds until 1.8 s, the flash returns until 2.0 s and the
  // hint is hidden, the light closes by 2.2 s, and one empty second ends it at 3.2 s. Changing a
  // step means changing `kSeconds` too.
  sequence = engine::Sequence()
                 .Append(To(height, setHeight, 1.f, 0.2))
                 .AppendCallback(showHint(true))
                 .Append(To(height, setHeight, 0.3f, 0.2))
                 .Join(To(lightAlpha, setLightAlpha, 0.f, 0.2))
                 .Join(To(hint, setHint, 1.f, 0.2))
                 .Join(To(tint, setTint, 1.f, 0.2))
                 .AppendInterval(1.4)
                 .Append(To(lightAlpha, setLightAlpha, 1.f, 0.1))
                 .Join(To(height, setHeight, 1.f, 0.2))
                 .Join(To(tint, setTint, 0.f, 0.1))
                 .Join(To(hint, setHint, 2.f, 0.2))
                 .AppendCallback(showHint(false))
                 .Append(To(height, setHeight, 0.f, 0.2))
                 .AppendInterval(1.0)
                 .OnComplete([this] { Dismiss(); })
                 .Unscaled()
                 .BoundTo(*this);
}
