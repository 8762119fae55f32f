/*
 * Each showing sets up the texts and icon, restores full opacity, kills the previous animation and
 * starts a new sequence on the same object. Movement and fade run side by side for one second, and
 * the callback follows them.
 */
#include "shell/tips/NumberTipPresenter.h"

#include <fmt/format.h>

#include "engine/Context.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/time/Ease.h"
#include "engine/time/ObjectTweens.h"
#include "engine/time/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "shell/hud/GoodsIconImage.h"

BRISKTOR_COMPONENT(NumberTipPresenter);

namespace {
constexpr float kSeconds = 1;
constexpr float kHopSide = 0.77f;
constexpr float kHopDrop = 1.2f;
constexpr float kRise = 1;
}  // namespace

void NumberTipPresenter::RefreshView(GoodsType goodType, bool showIcon, int num, bool isPositiveNum,
                                     bool hitOnEnemy) {
  if (GoodsIconImage* image = icon.Get()) {
    image->GetObject().SetActive(showIcon);
    if (showIcon) image->SetGoodsType(goodType);
  }
  // An amount of 5 reads "+5" in addTip for a gain and "-5" in hitTip for a hit on an enemy. A tip
  // without a hitTip uses reduceTip for both kinds of loss.
  engine::ui::Text* shown = isPositiveNum          ? addTip.Get()
                            : hitOnEnemy && hitTip ? hitTip.Get()
                                                   : reduceTip.Get();
  // The others are hidden because an earlier showing may have left one of them active.
  for (engine::ui::Text* text : {addTip.Get(), reduceTip.Get(), hitTip.Get()})
    if (text && text != shown) text->GetObject().SetActive(false);
  // In a crowd of hits the hero's own losses stay on top.
  if (auto* canvas = GetObject().Get<engine::ui::Canvas>()) canvas->sortOrder = hitOnEnemy ? 0 : 1;
  if (shown) {
    shown->GetObject().SetActive(true);
    shown->SetText((isPositiveNum ? "+" : "-") + std::to_string(num));
  }
}

void NumberTipPresenter::SetAlpha(float alpha) {
  if (engine::ui::CanvasGroup* group = cg.Get()) group->alpha = alpha;
}

engine::Tween NumberTipPresenter::FadeOut() {
  // InExpo keeps the number readable for most of the second: halfway through, the alpha is still
  // about 0.97.
  return engine::To([this] { return cg ? cg->alpha : 0.f; }, [this](float a) { SetAlpha(a); }, 0.f, kSeconds)
      .SetEase(engine::Ease::InExpo);
}

void NumberTipPresenter::ShowTips(int num, bool isPositiveNum, std::function<void()> call, bool hitOnEnemy) {
  RefreshView(GoodsType::Coin, false, num, isPositiveNum, hitOnEnemy);
  // A finished showing leaves the alpha at 0, and FadeOut starts from the current value, so
  // without this a reused tip would stay invisible.
  SetAlpha(1);
  anim_.Kill();
  engine::Object& tip = GetObject();
  const engine::Vec3 p = tip.Position();
  const float side = Ctx().GetRandom().Chance(0.5f) ? kHopSide : -kHopSide;
  // From x 2, y 3 the tip lands at y 1.8 and at x 2.77 or 1.23, each side equally likely.
  anim_ = engine::Sequence()
              .Append(engine::JumpTo(tip, {p.x + side, p.y - kHopDrop, p.z}, 1, 1, kSeconds))
              .Join(FadeOut())
              .AppendCallback([call = std::move(call)] {
                if (call) call();
              })
              .BoundTo(*this);
}

void NumberTipPresenter::ShowTipsWithIcon(GoodsType goodsType, int num, bool isPositiveNum,
                                          std::function<void()> call) {
  RefreshView(goodsType, true, num, isPositiveNum);
  SetAlpha(1);
  anim_.Kill();
  engine::Object& tip = GetObject();
  // The rise is relative to where the tip stands now, so the caller must place it before each
  // showing.
  anim_ = engine::Sequence()
              .Append(engine::MoveTo(tip, tip.Position() + engine::Vec3(0, kRise, 0), kSeconds))
              .Join(FadeOut())
              .AppendCallback([call = std::move(call)] {
                if (call) call();
              })
              .BoundTo(*this);
}
