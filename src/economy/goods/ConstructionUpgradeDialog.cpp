/*
 * Drives a building's upgrade pop-up: it draws the current level and the price of the next, then
 * upgrades with goods or after a rewarded video. Init has to supply the building before Show,
 * since RefreshView draws nothing without a model. Both ways of upgrading end in AfterUpgrade,
 * which redraws the dialog and tells the caller. The kinds supply header, hint, animation and
 * video through virtual methods.
 */
#include "economy/goods/ConstructionUpgradeDialog.h"

#include <any>

#include "data/ConstructionItemModel.h"
#include "economy/goods/GetResourcePresenter.h"
#include "economy/goods/GoodsCostList.h"
#include "economy/warehouse/WarehouseStorageModel.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/NotificationCenter.h"
#include "foundation/localization/I18N.h"
#include "foundation/sound/SEPlayer.h"
#include "foundation/vibration/VibrateHelper.h"
#include "shell/GameCenter.h"
#include "shell/data/SOCenter.h"
#include "shell/helper/GameHelper.h"
#include "world/construction/ConstructionManager.h"

namespace {

// The goods type is added only when show is true, so a receiver must read the flag before looking
// for a second argument.
void PostShortage(bool show, GoodsType type = GoodsType::Wood) {
  NotificationCenter::Args args{std::any(show)};
  if (show) args.emplace_back(std::any(type));
  NotificationCenter::DefaultCenter().PostNotification(NotificationCenter::Name::ResourceNotEnough, args);
}

}  // namespace

void ConstructionUpgradeDialog::OnCreate() {
  BaseDialog::OnCreate();
  if (upgradeButton) upgradeButton->AddListener([this] { UpgradeWithGoods(); });
  if (upgradeByAdButton) upgradeByAdButton->AddListener([this] { UpgradeByAd(); });
  BuildShowAnimation();
}

ConstructionUpgradeDialog& ConstructionUpgradeDialog::Init(const std::string& consID,
                                                           std::function<void()> onClickUpgradeBtn) {
  consId_ = consID;
  if (ConstructionItemModel* model =
          SOCenter::Writable().ConstructionBuildingSoCenter().ConstructionItemModelDict.Find(consID))
    curConstructionItemModel_ = model;
  onClickUpgradeBtn_ = std::move(onClickUpgradeBtn);
  return *this;
}

void ConstructionUpgradeDialog::Show() {
  SEPlayer::Instance()->PlayOneShot(SEPlayer::SoundEffectType::CommonDialogOpen);
  VibrateHelper::WeakVibrate();
  // Drawn before the fade begins, so that the dialog does not appear with the last building's
  // contents.
  RefreshView();
  ShowWithFade();
  RestartShowAnimation();
  GetResourcePresenter::RedrawAfterGrant(*this, [this] { RefreshView(); });
}

void ConstructionUpgradeDialog::Dismiss() {
  // Takes back a shortage that RefreshView may have announced.
  PostShortage(false);
  DismissImmediately();
}

void ConstructionUpgradeDialog::SetButtons(bool withGoods, bool byVideo) {
  if (upgradeButton) upgradeButton->GetObject().SetActive(withGoods);
  if (upgradeByAdButton) upgradeByAdButton->GetObject().SetActive(byVideo);
}

bool ConstructionUpgradeDialog::AtTopLevel() const {
  const ConstructionItemModel* model = curConstructionItemModel_;
  if (!model) return false;
  const int level = model->CurrentLevel();
  // If the table prices levels 2 and 3, a building at level 3 finds no entry for 4 and is at the
  // top, even below the warehouse limit.
  return level >= WarehouseStorageModel::MaxLevel() || !model->MetaModel.RequireGoodTypesDict.Find(level + 1);
}

void ConstructionUpgradeDialog::RefreshView() {
  ConstructionItemModel* model = curConstructionItemModel_;
  if (!model) return;
  DrawHeader(*model);
  const int level = model->CurrentLevel();
  engine::Object* list = needGoodsRectTrans.Get();
  // Both kinds stop at the last level of the warehouse table, or sooner where their own table
  // prices no next level.
  if (!AtTopLevel()) {
    if (curLevel) curLevel->SetText("LV." + std::to_string(level));
    // Both buttons are a starting state, narrowed to one below once the costs have been checked;
    // without a cost list both stay.
    SetButtons(true, true);
    const GoodsPrice* price = model->MetaModel.RequireGoodTypesDict.Find(level + 1);
    if (list) list->SetActive(price != nullptr);
    if (price && list) {
      bool enough = true;
      bool posted = false;
      const std::vector<GoodsCostList::Entry> entries = GoodsCostList::Fill(*list, *price);
      for (const GoodsCostList::Entry& entry : entries) {
        // Any missing goods switch the dialog to the video button, but at most one shortage is
        // posted, for the first missing wood or stone. If planks alone are missing, the video is
        // offered and the notice is withdrawn.
        if (entry.enough) continue;
        enough = false;
        // Only wood and stone are offered for a video.
        if (!posted && (entry.type == GoodsType::Wood || entry.type == GoodsType::Stone)) {
          posted = true;
          PostShortage(true, entry.type);
        }
      }
      if (!posted) PostShortage(false);
      // The price may name more goods than the list has slots: 4 entries over 3 children count as
      // 3.
      PlaceCosts(std::min(entries.size(), list->Children().size()));
      SetButtons(enough, !enough);
    }
  } else {
    if (curLevel) curLevel->SetText(I18N::Text("max_level_key"));
    if (list) list->SetActive(false);
    SetButtons(false, false);
  }
  DrawHint(level);
}

// The kind's own hook runs before the redraw, and the caller's callback comes last, when the
// dialog already shows the new level.
void ConstructionUpgradeDialog::AfterUpgrade() {
  SEPlayer::Instance()->PlayOneShot(SEPlayer::SoundEffectType::ConstructionUpgrade);
  OnUpgraded();
  RefreshView();
  if (onClickUpgradeBtn_) onClickUpgradeBtn_();
}

void ConstructionUpgradeDialog::UpgradeWithGoods() {
  GameHelper::PlayClickSoundAndVibration();
  ConstructionItemModel* model = curConstructionItemModel_;
  // A refused upgrade leaves the dialog as it is, with no sound and no callback.
  if (model &&
      GameCenter::Instance()->GetConstructionManager().TryUpgrade(*model, model->CurrentLevel() + 1, false))
    AfterUpgrade();
}

void ConstructionUpgradeDialog::UpgradeByAd() {
  GameHelper::PlayClickSoundAndVibration();
  // The dialog may be gone when the video closes, so the callback holds a handle and looks up
  // dialog and model again. The target level is also worked out then, from the level the building
  // has at that moment.
  const engine::Handle<ConstructionUpgradeDialog> self(this);
  ShowUpgradeVideo([self](bool rewarded) {
    ConstructionUpgradeDialog* dialog = self.Get();
    ConstructionItemModel* model = dialog ? dialog->curConstructionItemModel_ : nullptr;
    if (!rewarded || !model) return;
    if (GameCenter::Instance()->GetConstructionManager().TryUpgrade(*model, model->CurrentLevel() + 1, true))
      dialog->AfterUpgrade();
  });
}
