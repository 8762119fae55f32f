#include "economy/ally/AllyBillboardPresenter.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/localization/I18N.h"

BRISKTOR_COMPONENT(AllyBillboardPresenter);

void AllyBillboardPresenter::OnCreate() {
  if (engine::ui::CanvasGroup* group = tipsGroup.Get()) group->alpha = 0;
}

void AllyBillboardPresenter::ShowTips(std::string_view key, bool fade) {
  engine::ui::CanvasGroup* group = tipsGroup.Get();
  if (tipsText) tipsText->SetText(I18N::Text(key));
  if (!group) return;
  showing_.Kill();
  if (!fade) {
    group->alpha = 1;
    return;
  }
  showing_ = engine::Sequence()
                 .Append(engine::ui::FadeTo(*group, 1, kFadeSeconds))
                 .AppendInterval(kHoldSeconds)
                 .Append(engine::ui::FadeTo(*group, 0, kFadeSeconds))
                 .BoundTo(*this);
}

void AllyBillboardPresenter::HideTips() {
  showing_.Kill();
  if (engine::ui::CanvasGroup* group = tipsGroup.Get()) group->alpha = 0;
}
