/*
 * Runs the tip bubble and the invite buttons of a board. OnCreate hides them and wires the clicks:
 * the plain button runs OnClickInviteBtn at once, the video button only after the ad reports a
 * reward. Widget handles may be empty, and the methods then skip that widget.
 */
#include "economy/ally/AllyBillboardPresenter.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/localization/I18N.h"
#include "foundation/sound/SEPlayer.h"
#include "foundation/vibration/VibrateHelper.h"
#include "services/ads/ADHelper.h"

using TRVX::Ads::ADHelper;

BRISKTOR_COMPONENT(AllyBillboardPresenter);

std::string_view AllyBillboardPresenter::TipKey(TipType type) {
  switch (type) {
    case TipType::HelpTip:
      return "save_me_key";
    case TipType::WeaponNeedUpgrade:
      return "weapon_upgrade_hint_key";
    case TipType::StorageFull:
      return "storage_full_key";
    case TipType::UnderMount:
      return "under_mount_fight_key";
  }
  // Reached only by a number outside the enum; the key is then empty.
  return {};
}

void AllyBillboardPresenter::OnCreate() {
  if (engine::ui::CanvasGroup* group = tipCg.Get()) group->alpha = 0;
  ChangeInviteState(false, false);
  if (engine::ui::Button* plain = inviteButton.Get())
    plain->AddListener([this] {
      // The callback is read at click time, so it may be set or replaced after OnCreate.
      if (OnClickInviteBtn) OnClickInviteBtn();
    });
  if (engine::ui::Button* video = inviteByAdButton.Get()) video->AddListener([this] { InviteByAd(); });
}

void AllyBillboardPresenter::InviteByAd() {
  VibrateHelper::Vibrate();
  SEPlayer::Instance()->PlayOneShot(SEPlayer::SoundEffectType::Invite);
  // The ad can end after this component is gone, so the lambda keeps a handle and looks the board
  // up again instead of capturing this.
  engine::Handle<AllyBillboardPresenter> self = this;
  ADHelper::TryShow(ADHelper::ManualADPlacementType::InviteNpc, [self](bool rewarded) {
    AllyBillboardPresenter* board = self.Get();
    if (rewarded && board && board->OnClickInviteBtn) board->OnClickInviteBtn();
  });
}

// At most one button is active: (true, true) shows the video one, (true, false) the plain one, and
// show = false hides both.
void AllyBillboardPresenter::ChangeInviteState(bool show, bool needWatchAd) {
  if (engine::ui::Button* plain = inviteButton.Get()) plain->GetObject().SetActive(show && !needWatchAd);
  if (engine::ui::Button* video = inviteByAdButton.Get()) video->GetObject().SetActive(show && needWatchAd);
}

bool AllyBillboardPresenter::IsInviteShown() const {
  const engine::ui::Button* plain = inviteButton.Get();
  const engine::ui::Button* video = inviteByAdButton.Get();
  return (plain && plain->GetObject().ActiveSelf()) || (video && video->GetObject().ActiveSelf());
}

void AllyBillboardPresenter::ShowTips(std::string_view key, bool fade) {
  engine::ui::CanvasGroup* group = tipCg.Get();
  if (tipText) tipText->SetText(I18N::Text(key));
  if (!group) return;
  if (!fade) {
    // A running fade keeps going: the tip still fades out with it.
    group->alpha = 1;
    return;
  }
  // The previous sequence must end first, or two of them would write the same alpha. The new one
  // takes 0.2 + 1 + 0.2 = 1.4 seconds, in unscaled time so that a paused or slowed game does not
  // hold the tip.
  showTipAni_.Kill();
  showTipAni_ = engine::Sequence()
                    .Append(engine::ui::FadeTo(*group, 1, kFadeSeconds))
                    .AppendInterval(kHoldSeconds)
                    .Append(engine::ui::FadeTo(*group, 0, kFadeSeconds))
                    .Unscaled()
                    .BoundTo(*this);
}

void AllyBillboardPresenter::HideTips() {
  if (engine::ui::CanvasGroup* group = tipCg.Get()) group->alpha = 0;
}

float AllyBillboardPresenter::TipAlpha() const {
  const engine::ui::CanvasGroup* group = tipCg.Get();
  return group ? group->alpha : 0;
}
