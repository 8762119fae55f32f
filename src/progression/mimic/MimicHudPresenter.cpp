/*
 * Wires the open button so that one tap runs OnOpen, hides the button and shows the bar. Without a
 * button there is no listener, SetOpenBtnVisible does nothing and IsOpenBtnVisible reports false.
 */
#include "progression/mimic/MimicHudPresenter.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "shell/helper/GameHelper.h"

BRISKTOR_COMPONENT(MimicHudPresenter);

void MimicHudPresenter::OnCreate() {
  if (!openBtn) return;
  openBtn->AddListener([this] {
    GameHelper::PlayClickSoundAndVibration();
    if (OnOpen) OnOpen();
    SetOpenBtnVisible(false);
    SetHudVisible(true);
  });
}

void MimicHudPresenter::SetOpenBtnVisible(bool visible) {
  if (openBtn) openBtn->GetObject().SetActive(visible);
}

bool MimicHudPresenter::IsOpenBtnVisible() const {
  return openBtn && openBtn->GetObject().ActiveSelf();
}
