/*
 * Shows the statue's level, the stats its next level raises and the price, and upgrades it for
 * goods or for a watched ad. Open runs Init, which looks up the statue's model, and then shows the
 * dialog; OnShow makes the first draw. Both buttons lead to Upgrade, which redraws with animation,
 * while RefreshView redraws at once. The flag refreshFirstTime, set in Init and cleared in
 * RedrawCosts, keeps the first draw still. An upgrade that completes a tier closes the dialog and
 * turns the camera to the statue.
 */
#include "progression/statue/StatueInfoDialog.h"

#include <algorithm>
#include <any>
#include <vector>

#include <fmt/format.h>

#include "data/ConstructionItemModel.h"
#include "data/PlayerSO.h"
#include "economy/goods/GetResourcePresenter.h"
#include "economy/goods/GoodsCostList.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/Timer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/NotificationCenter.h"
#include "foundation/localization/I18N.h"
#include "foundation/sound/SEPlayer.h"
#include "foundation/vibration/VibrateHelper.h"
#include "progression/quest/QuestsManager.h"
#include "services/ads/ADHelper.h"
#include "shell/GameCenter.h"
#include "shell/GameConstant.h"
#include "shell/camera/CameraHelper.h"
#include "shell/data/CreatureSOCenter.h"
#include "shell/data/SOCenter.h"
#include "shell/dialog/DialogManager.h"
#include "shell/guidance/FingerPresenter.h"
#include "shell/helper/GameHelper.h"
#include "shell/hud/ArrowUIAniPresenter.h"
#include "shell/hud/SpriteManager.h"
#include "shell/hud/UIManager.h"
#include "world/construction/Construction.h"
#include "world/construction/ConstructionManager.h"

BRISKTOR_COMPONENT(StatueInfoDialog);

namespace {

using GuideType = FingerPresenter::GuideType;
using Step = QuestsManager::NeedJudgeQuestFinishType;
using QuestStatus = QuestsManager::QuestItemModel::QuestStatus;

// Listeners get either true with the goods that are short, or a lone false that withdraws the
// notice.
void Notice(std::vector<std::any> args) {
  NotificationCenter::DefaultCenter().PostNotification(NotificationCenter::Name::ResourceNotEnough, args);
}

bool IsCheapMaterial(GoodsType type) {
  return type == GoodsType::Wood || type == GoodsType::Stone || type == GoodsType::Plank ||
         type == GoodsType::Rock;
}

FingerPresenter* Fingers() {
  GameCenter* root = GameCenter::Instance();
  return root ? root->GetUIManager().GetFingerPresenter() : nullptr;
}

void SetShown(engine::Object* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

int StatueInfoDialog::Tier(int level) {
  // Tiers count from 1: levels 0 to kTierLevels - 1 are tier 1, the next kTierLevels are tier 2,
  // and so on up to 7. Negative levels count as 0. The model and icon names both build on this
  // number.
  return std::min(std::max(level, 0) / kTierLevels + 1, 7);
}

std::string StatueInfoDialog::ModelName(int level) {
  return fmt::format("{0}{1}", ConstructionManager::Keys::STATUE_ID, Tier(level));
}

std::string StatueInfoDialog::IconName(int level) {
  return fmt::format("Statue_{0}", Tier(level));
}

void StatueInfoDialog::OnCreate() {
  BaseDialog::OnCreate();
  if (upgradeBtn) upgradeBtn->AddListener([this] { OnUpgradeByGoods(); });
  if (upgradeByAdBtn) upgradeByAdBtn->AddListener([this] { OnUpgradeByVideo(); });
}

void StatueInfoDialog::NameFingerSpots() {
  // Both statue fingers point at the upgrade button while this dialog shows.
  FingerPresenter* fingers = Fingers();
  if (!fingers) return;
  // The finger presenter keeps this function and may call it after the dialog is destroyed, so it
  // holds a handle and answers null once the dialog is gone or not showing.
  const engine::Handle<StatueInfoDialog> self(this);
  const auto spot = [self]() -> engine::Object* {
    return self && self->IsShowing() ? self->fingerPos.Get() : nullptr;
  };
  fingers->SetSpot(GuideType::StatueUpgrade, spot);
  fingers->SetSpot(GuideType::StatueUpgradeInMainTask, spot);
}

StatueInfoDialog& StatueInfoDialog::Init(std::function<void()> onUpgradeSucceed, bool needAddFinger) {
  OnUpgradeSucceed = std::move(onUpgradeSucceed);
  auto& dict = SOCenter::Writable().ConstructionBuildingSoCenter().ConstructionItemModelDict;
  if (ConstructionItemModel* model = dict.Find(ConstructionManager::ConsID(ConsType::Statue)))
    constructionItemModel = model;
  // At the top level there is no upgrade left to point at, so no finger is added.
  if (needAddFinger && constructionItemModel &&
      constructionItemModel->CurrentLevel() < GameConstant::STATUE_MAX_LEVEL)
    if (FingerPresenter* fingers = Fingers()) fingers->AddFingerGuide(GuideType::StatueUpgrade, &GetObject());
  NameFingerSpots();
  refreshFirstTime = true;
  return *this;
}

void StatueInfoDialog::Open(bool needAddFinger) {
  DialogManager::GetDialog<StatueInfoDialog>()
      ->Init(
          [] {
            // Runs when a tier is completed, not after every upgrade, and refreshes the statue
            // standing in the world.
            GameCenter::Instance()->GetConstructionManager().RefreshConsPresenter(
                ConstructionManager::Keys::STATUE_ID);
          },
          needAddFinger)
      .Show();
}

void StatueInfoDialog::Show() {
  ShowWithScale();
}

void StatueInfoDialog::Dismiss() {
  DismissWithFade();
}

void StatueInfoDialog::OnShow() {
  SEPlayer::Instance()->PlayOneShot(SEPlayer::SoundEffectType::CommonDialogOpen);
  VibrateHelper::WeakVibrate();
  RefreshView();
  if (ArrowUIAniPresenter* arrows = arrowUIAniPresenter.Get()) arrows->PlayAni();
  GameCenter* root = GameCenter::Instance();
  QuestsManager& quests = root->GetQuestsManager();
  const QuestsManager::QuestItemModel* quest = quests.CurrentQuestItemModel();
  FingerPresenter* fingers = Fingers();
  // The main quest's finger appears only while its statue step is open, its reward is not yet
  // waiting, and Init has not already added the other finger, as both point at the same button.
  if (fingers && quests.IsJudgeQuestTypeInProgress(Step::UpgradeStatueFirstTime) &&
      (!quest || quest->CurrentQuestStatus() != QuestStatus::FinishedAndNeedObtainReward) &&
      !fingers->IsExitFinger(GuideType::StatueUpgrade))
    fingers->AddFingerGuide(GuideType::StatueUpgradeInMainTask, &GetObject());
  // Goods may be granted while the dialog is open, which can change which button applies, so the
  // view is drawn again.
  GetResourcePresenter::RedrawAfterGrant(*this, [this] { RefreshView(); });
}

void StatueInfoDialog::OnDismiss() {
  if (ArrowUIAniPresenter* arrows = arrowUIAniPresenter.Get()) arrows->PauseAni();
  if (FingerPresenter* fingers = Fingers()) {
    // Either guide may have been added, by Init or by OnShow, so both are removed.
    fingers->RemoveFingerGuide(GuideType::StatueUpgradeInMainTask);
    fingers->RemoveFingerGuide(GuideType::StatueUpgrade);
  }
  Notice({false});
}

void StatueInfoDialog::RefreshView() {
  Redraw(false);
}

void StatueInfoDialog::Redraw(bool afterUpgrade) {
  if (!constructionItemModel) return;
  const int level = constructionItemModel->CurrentLevel();
  if (statueIcon)
    if (auto icon = SpriteManager::Instance().GetFunctionIcons(IconName(level))) statueIcon->SetSprite(icon);

  const bool top = level >= GameConstant::STATUE_MAX_LEVEL;
  SetTopLevelLayout(top);
  // There is no next level to price, so this branch hides everything about upgrading, fills the
  // bar and points, and returns. RedrawCosts is not reached, hence the shortage notice is
  // withdrawn here.
  if (top) {
    if (curLevel) curLevel->SetText(I18N::Text("level_key") + I18N::Text("max_level_key"));
    for (engine::Object* mark : {damageUpIcon.Get(), attackSpeedUpIcon.Get(), hpUpIcon.Get(),
                                 moveSpeedUpIcon.Get(), hintText.Get(), needGoodsParent.Get()})
      SetShown(mark, false);
    if (upgradeBtn) upgradeBtn->GetObject().SetActive(false);
    if (upgradeByAdBtn) upgradeByAdBtn->GetObject().SetActive(false);
    AnimateFill(1, nullptr);
    LightPoints(kTierLevels);
    Notice({false});
    return;
  }
  SetShown(hintText.Get(), true);
  if (upgradeBtn) upgradeBtn->GetObject().SetActive(true);
  SetShown(needGoodsParent.Get(), true);
  if (curLevel) curLevel->SetText(fmt::format("{0}{1}", I18N::Text("level_key"), level));

  const CreatureSOCenter& creatures = SOCenter::Instance().CreatureSOCenter();
  const PlayerSO* now = creatures.GetPlayerMetaModel(GameConstant::CareerType::Hunter, level);
  const PlayerSO* next = creatures.GetPlayerMetaModel(GameConstant::CareerType::Hunter, level + 1);
  // An arrow shows only for a stat that really rises from this level to the next. If either level
  // has no data, the marks stay as they were.
  if (now && next) {
    SetShown(damageUpIcon.Get(), next->DamageRate > now->DamageRate);
    SetShown(attackSpeedUpIcon.Get(), next->AttackSpeedRate > now->AttackSpeedRate);
    SetShown(hpUpIcon.Get(), next->MaxHP > now->MaxHP);
    SetShown(moveSpeedUpIcon.Get(), next->MovementSpeed > now->MovementSpeed);
  }
  RedrawProgress(level, afterUpgrade);
  RedrawCosts(level);
}

void StatueInfoDialog::RedrawProgress(int level, bool afterUpgrade) {
  // The position within the tier, which also indexes kTierFill, so the level must not be negative.
  // A level equal to kTierLevels gives 0, the start of the second tier.
  const int r = level % kTierLevels;
  const float target = kTierFill[static_cast<size_t>(r)];
  engine::ui::Image* bar = levelProgressBar.Get();
  // With r at 0 the target is that of a tier just begun, so the bar is run to full instead to show
  // the old tier completed. The buttons stay locked, because CompleteTier closes the dialog and
  // the first draw of the next opening unlocks them.
  if (r == 0 && afterUpgrade && !refreshFirstTime) {
    // The upgrade just completed a tier.
    SetButtonsLive(false);
    const engine::Handle<StatueInfoDialog> self(this);
    AnimateFill(1, [self] {
      if (self) self->CompleteTier();
    });
    return;
  }
  if (refreshFirstTime || !afterUpgrade) {
    // An opening, or goods granted while it is open: drawn as it stands.
    SetButtonsLive(true);
    // A fill still running would overwrite the amount set here.
    fillTween_.Kill();
    if (bar) bar->fillAmount = target;
    LightPoints(r);
    return;
  }
  // Locked while the bar moves, so a second upgrade cannot start before this one is drawn; the
  // points light up when the bar arrives.
  SetButtonsLive(false);
  const engine::Handle<StatueInfoDialog> self(this);
  AnimateFill(target, [self, r] {
    if (!self) return;
    self->SetButtonsLive(true);
    self->LightPoints(r);
  });
}

void StatueInfoDialog::RedrawCosts(int level) {
  // Prices are stored under the level they lead to: at level 4 the entry for 5 is read.
  const GoodsPrice* price = constructionItemModel->MetaModel.RequireGoodTypesDict.Find(level + 1);
  engine::Object* row = needGoodsParent.Get();
  if (!price || !row) return;
  bool shortageNotPosted = true;
  bool allEnough = true;
  for (const GoodsCostList::Entry& entry : GoodsCostList::Fill(*row, *price)) {
    if (entry.enough) continue;
    allEnough = false;
    // Only the first short material of the cheap kind is posted. With Wood and Plank both short,
    // the one listed first is named, and both still count against allEnough.
    if (shortageNotPosted && IsCheapMaterial(entry.type)) {
      Notice({true, entry.type});
      shortageNotPosted = false;
    }
  }
  // Sent even when dearer goods are short, since the notice covers cheap materials only.
  if (shortageNotPosted) Notice({false});
  // Exactly one way to upgrade is offered: goods when all suffice, otherwise the ad.
  if (upgradeBtn) upgradeBtn->GetObject().SetActive(allEnough);
  if (upgradeByAdBtn) upgradeByAdBtn->GetObject().SetActive(!allEnough);
  // Cleared after RedrawProgress has read it, so upgrades from here on are animated.
  refreshFirstTime = false;
}

// Both layouts are written in full, so a call with false undoes an earlier one with true.
void StatueInfoDialog::SetTopLevelLayout(bool top) {
  SetShown(nextLevelInfo.Get(), !top);
  if (engine::Object* shown = portrait.Get())
    if (auto* rect = shown->Get<engine::ui::RectTransform>()) rect->anchoredPosition.x = top ? 0 : portraitX;
  if (auto* rect = window ? window->Get<engine::ui::RectTransform>() : nullptr)
    rect->sizeDelta.y = top ? topLevelBgHeight : bgHeight;
}

void StatueInfoDialog::LightPoints(int lit) {
  engine::Object* parent = levelPointParent.Get();
  if (!parent) return;
  const auto& points = parent->Children();
  for (size_t i = 0; i < points.size(); ++i) {
    // Each point's first child is its lit look.
    engine::Object& point = *points[i];
    // A point without children is its own light and is switched as a whole.
    engine::Object* on = point.Children().empty() ? &point : point.Children().front();
    // Lit points fill from the first: with 3 lit, indexes 0, 1 and 2 are on, and with 0 none is.
    on->SetActive(static_cast<int>(i) < lit);
  }
}

void StatueInfoDialog::SetButtonsLive(bool live) {
  if (upgradeBtn) upgradeBtn->SetEnabled(live);
  if (upgradeByAdBtn) upgradeByAdBtn->SetEnabled(live);
}

void StatueInfoDialog::AnimateFill(float target, std::function<void()> done) {
  engine::ui::Image* bar = levelProgressBar.Get();
  // Without a bar the follow-up runs at once; otherwise the buttons would stay locked or a
  // completed tier would not be closed.
  if (!bar) {
    if (done) done();
    return;
  }
  fillTween_.Kill();
  // Unscaled time lets the bar move even while game time is slowed or stopped.
  fillTween_ = engine::ui::FillTo(*bar, target, kFillSeconds).Unscaled().BoundTo(GetObject());
  if (done) fillTween_.OnComplete(std::move(done));
}

void StatueInfoDialog::CompleteTier() {
  LightPoints(kTierLevels);
  Dismiss();
  GameCenter* root = GameCenter::Instance();
  if (Construction* statue =
          root->GetConstructionManager().GetConstructionPresenter(ConstructionManager::Keys::STATUE_ID))
    CameraHelper::ChangeFollowTarget(&statue->GetObject());
  // Drops an older camera timer, which could otherwise pull the view off the statue too early.
  timer.Cancel();
  timer = engine::After(kCameraResetSeconds).BoundTo(GetObject()).Do([] { CameraHelper::ResetCamera(); });
  // Comes after the camera has turned, so the refreshed statue is the one being followed.
  if (OnUpgradeSucceed) OnUpgradeSucceed();
}

void StatueInfoDialog::OnUpgradeByGoods() {
  GameHelper::PlayClickSoundAndVibration();
  Upgrade(false);
}

void StatueInfoDialog::OnUpgradeByVideo() {
  GameHelper::PlayClickSoundAndVibration();
  const engine::Handle<StatueInfoDialog> self(this);
  using TRVX::Ads::ADHelper;
  // The answer can come long after the tap, when the dialog may be gone, hence the handle. An ad
  // that earned no reward upgrades nothing.
  ADHelper::TryShow(ADHelper::ManualADPlacementType::UpgradeStatue, [self](bool rewarded) {
    if (self && rewarded) self->Upgrade(true);
  });
}

void StatueInfoDialog::Upgrade(bool byAd) {
  ConstructionItemModel* model = constructionItemModel;
  // Asks for exactly one level more. If the manager refuses, nothing is played, drawn or posted.
  if (!model ||
      !GameCenter::Instance()->GetConstructionManager().TryUpgrade(*model, model->CurrentLevel() + 1, byAd))
    return;
  SEPlayer::Instance()->PlayOneShot(SEPlayer::SoundEffectType::ConstructionUpgrade);
  // Has to follow TryUpgrade, because it reads the new level back from the model.
  Redraw(true);
  NotificationCenter::DefaultCenter().PostNotification(NotificationCenter::Name::StatueLevelChanged);
  // Only Init's finger goes after a successful upgrade; the main quest's finger is removed in
  // OnDismiss.
  if (FingerPresenter* fingers = Fingers()) fingers->RemoveFingerGuide(GuideType::StatueUpgrade);
}
