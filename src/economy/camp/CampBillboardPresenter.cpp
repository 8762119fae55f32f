/*
 * Drives the board from the player's nearness: entering fills in the level's data, resets the pose
 * and restarts a prebuilt opening sequence, while leaving stops it and hides the board. The
 * sequence's last callback decides whether the red mask pulses. Init must have supplied a record
 * before RefreshView changes anything. The opening is built once in OnCreate and reused, while the
 * mask's loop is made anew each time it is needed.
 */
#include "economy/camp/CampBillboardPresenter.h"
#include "combat/player/CurrentPlayer.h"

#include <string>

#include "combat/CreatureManager.h"
#include "combat/player/PlayerPresenter.h"
#include "economy/camp/CampLevelView.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/ObjectTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/sound/SEPlayer.h"
#include "shell/data/PlayerModel.h"
#include "shell/hud/TriggerPresenter.h"

BRISKTOR_COMPONENT(CampBillboardPresenter);

// The record is copied, so the pointer need not outlive the call; null empties the copy and makes
// RefreshView do nothing.
void CampBillboardPresenter::Init(const CampSo* record) {
  hasCampSo_ = record != nullptr;
  campSo = record ? *record : CampSo{};
}

float CampBillboardPresenter::ProgressFill(int level) {
  if (level == 1 || level == 2) return 0;
  if (level == 3) return 0.5f;
  return 1;
}

void CampBillboardPresenter::RefreshView() {
  if (!hasCampSo_) return;
  // With level 3 ahead, the pips at index 0 and 1 are lit, the bar is half full and the text reads
  // 2/3.
  const int level = campSo.Level();
  for (size_t i = 0; i < levelIcons.size(); ++i)
    if (engine::Object* pip = levelIcons[i].Get()) pip->SetActive(static_cast<int>(i) < level - 1);
  if (progressBar) progressBar->fillAmount = ProgressFill(level);
  if (clearTime) clearTime->SetText(std::to_string(level - 1) + "/3");
  CampLevelView::FillEnemyIcons(horizontalLayoutGroup.Get(), enemyInfoParent.Get(), enemyInfoObj.Get(),
                                campSo.CompleteEnemyConfigs);
  CampLevelView::FillLoots(lootParent.Get(), campSo.CompleteLoots, false);
}

// A missing player, model or weapon level counts as too strong; equal combat values do not, so 100
// against 100 gives no warning.
bool CampBillboardPresenter::IsTooStrong() const {
  const PlayerPresenter* player = CurrentPlayer();
  if (!player || !player->Model() || !player->Model()->WeaponLevelModel()) return true;
  return campSo.CombatValue > player->CurrentCombatValue();
}

void CampBillboardPresenter::OnCreate() {
  BuildShowAni();
  if (billboardObj) billboardObj->SetActive(false);
}

void CampBillboardPresenter::OnEnable() {
  if (!triggerPresenter) return;
  triggerPresenter->OnPlayerEnter = [this] { OnPlayerEnter(); };
  triggerPresenter->OnPlayerExit = [this] { OnPlayerExit(); };
}

void CampBillboardPresenter::OnDisable() {
  if (!triggerPresenter) return;
  triggerPresenter->OnPlayerEnter = nullptr;
  triggerPresenter->OnPlayerExit = nullptr;
}

void CampBillboardPresenter::OnPlayerEnter() {
  if (SEPlayer* se = SEPlayer::Instance()) se->PlayOneShot(SEPlayer::SoundEffectType::CommonDialogOpen);
  RefreshView();
  if (billboardObj) billboardObj->SetActive(true);
  ResetPose();
  showAni.Restart();
}

// The opening is paused, not killed, so the next entry can restart it; the pause also keeps its
// last callback from starting the mask on a hidden board. The mask's loop has no end of its own
// and must be killed here.
void CampBillboardPresenter::OnPlayerExit() {
  showAni.Pause();
  redMaskAni.Kill();
  if (billboardObj) billboardObj->SetActive(false);
}

void CampBillboardPresenter::ResetPose() {
  CampLevelView::ResetOpening(swordOne.Get(), swordTwo.Get(), bgImage.Get());
  for (auto* group : {infoCanvasGroup.Get(), enemyIconCanvasGroup.Get(), progressCg.Get(), redMask.Get()})
    if (group) group->alpha = 0;
}

// Times are multiples of PTF: the progress group starts at 12 * 0.045 = 0.54 and fades for 0.18,
// ending at 0.72 together with the two groups that start at 0.63 and fade for 0.09.
void CampBillboardPresenter::BuildShowAni() {
  const float p = PTF;
  showAni = engine::Sequence();
  CampLevelView::AddOpening(showAni, swordOne.Get(), swordTwo.Get(), bgImage.Get(), p);
  if (progressCg)
    showAni.Insert(12 * p, engine::ui::FadeTo(*progressCg, 1, 4 * p).SetEase(engine::Ease::Linear));
  if (infoCanvasGroup) showAni.Insert(14 * p, engine::ui::FadeTo(*infoCanvasGroup, 1, 2 * p));
  if (enemyIconCanvasGroup) showAni.Insert(14 * p, engine::ui::FadeTo(*enemyIconCanvasGroup, 1, 2 * p));
  showAni.AppendCallback([this] { OnShowAniComplete(); });
  // Without SetAutoKill(false) the finished sequence would be discarded and could not be restarted
  // on the next visit.
  showAni.SetAutoKill(false).BoundTo(*this).Unscaled();
  showAni.Pause();
}

void CampBillboardPresenter::OnShowAniComplete() {
  if (!redMask) return;
  redMaskAni.Kill();
  if (!IsTooStrong()) {
    redMask->GetObject().SetActive(false);
    return;
  }
  // An earlier visit may have switched the mask off, so it is switched on again before the pulse
  // starts from alpha 0.
  redMask->GetObject().SetActive(true);
  redMask->alpha = 0;
  redMaskAni = engine::Sequence()
                   .Append(engine::ui::FadeTo(*redMask, 1, 1.0).SetEase(engine::Ease::Linear))
                   .Append(engine::ui::FadeTo(*redMask, 0, 1.0).SetEase(engine::Ease::Linear))
                   .SetLoops(-1)
                   .BoundTo(redMask->GetObject())
                   .Unscaled();
}
