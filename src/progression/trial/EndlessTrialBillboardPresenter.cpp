/*
 * Places the entrance board on the island and shows it while the player is inside its trigger. The
 * reveal sequence is built once on creation and kept paused; entering refreshes the numbers,
 * resets the pose and replays it, while leaving pauses it and hides the board.
 */
#include "progression/trial/EndlessTrialBillboardPresenter.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/sound/SEPlayer.h"
#include "progression/trial/EndlessTrialManager.h"
#include "shell/GameCenter.h"
#include "shell/hud/TriggerPresenter.h"
#include "world/island/IslandLayout.h"

BRISKTOR_COMPONENT(EndlessTrialBillboardPresenter);

SwordBannerReveal EndlessTrialBillboardPresenter::Reveal() const {
  return {swordOne, swordTwo, circleWhite, circleGray, whiteBg, grayBg, bgImage};
}

void EndlessTrialBillboardPresenter::RefreshView() {
  const int best =
      GameCenter::IsNotNull() ? GameCenter::Instance()->GetEndlessTrialManager().HistoryBestWaveIndex : 0;
  if (bestWave) bestWave->SetText(std::to_string(best));
  // A best of 23, for example, shows a start at wave 11.
  if (startWave) startWave->SetText(std::to_string(EndlessTrialManager::StartWaveFor(best)));
}

void EndlessTrialBillboardPresenter::OnCreate() {
  if (const IslandSite* site = IslandLayout::Instance().FindSite("EndlessTrialBoard"))
    GetObject().SetPositionAndRotation(site->position, engine::Euler(0, site->yaw, 0));
  const float p = PTF;
  showAni = engine::Sequence();
  Reveal().Append(showAni, p);
  // The info fades in last, from 12p to 13p, which is 0.54 to 0.585 seconds.
  if (infoCanvasGroup) showAni.Append(engine::ui::FadeTo(*infoCanvasGroup, 1, p));
  // With auto-kill off, the finished sequence stays usable and can be restarted at the next visit.
  showAni.SetAutoKill(false).BoundTo(*this).Unscaled();
  showAni.Pause();
  if (billboardObj) billboardObj->SetActive(false);
}

void EndlessTrialBillboardPresenter::OnEnable() {
  if (!triggerPresenter) return;
  triggerPresenter->OnPlayerEnter = [this] { OnPlayerEnter(); };
  triggerPresenter->OnPlayerExit = [this] { OnPlayerExit(); };
}

// The handlers capture this, so they are taken off while the component is disabled.
void EndlessTrialBillboardPresenter::OnDisable() {
  if (!triggerPresenter) return;
  triggerPresenter->OnPlayerEnter = nullptr;
  triggerPresenter->OnPlayerExit = nullptr;
}

void EndlessTrialBillboardPresenter::OnPlayerEnter() {
  if (SEPlayer* se = SEPlayer::Instance()) se->PlayOneShot(SEPlayer::SoundEffectType::CommonDialogOpen);
  RefreshView();
  if (billboardObj) billboardObj->SetActive(true);
  // The sequence's callbacks only switch parts on, so a second visit needs this reset to hide them
  // again before the replay.
  ResetPose();
  showAni.Restart();
}

void EndlessTrialBillboardPresenter::OnPlayerExit() {
  showAni.Pause();
  if (billboardObj) billboardObj->SetActive(false);
}

void EndlessTrialBillboardPresenter::ResetPose() {
  Reveal().Reset();
  if (infoCanvasGroup) infoCanvasGroup->alpha = 0;
}
