/*
 * Sets the bar's visibility and fill; a call whose handle gives no object does nothing.
 */
#include "shell/hud/HudPresenter.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

BRISKTOR_COMPONENT(HudPresenter);

void HudPresenter::SetHudVisible(bool visible) {
  if (engine::Object* bar = hpObj.Get()) bar->SetActive(visible);
}

// A maxBlood of zero or less gives an empty bar, never a division by zero; 30 of 120 fills 0.25.
void HudPresenter::RefreshBloodViewNoAni(float curBlood, float maxBlood) {
  if (engine::ui::Image* fill = hpSlider.Get())
    fill->fillAmount = maxBlood > 0 ? std::clamp(curBlood / maxBlood, 0.f, 1.f) : 0.f;
}
