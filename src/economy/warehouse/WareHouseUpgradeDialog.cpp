#include "economy/warehouse/WareHouseUpgradeDialog.h"

#include <any>

#include "data/ConstructionItemModel.h"
#include "economy/goods/GetResourcePresenter.h"
#include "economy/warehouse/WarehouseStorageModel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/ObjectTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/NotificationCenter.h"
#include "foundation/localization/I18N.h"
#include "foundation/sound/SEPlayer.h"
#include "foundation/vibration/VibrateHelper.h"
#include "services/ads/ADHelper.h"
#include "shell/GameCenter.h"
#include "shell/data/SOCenter.h"
#include "shell/helper/GameHelper.h"
#include "shell/hud/GoodsIconImage.h"
#include "shell/hud/UIManager.h"
#include "shell/package/PackageManager.h"
#include "world/construction/Construction.h"
#include "world/construction/ConstructionManager.h"

BRISKTOR_COMPONENT(WareHouseUpgradeDialog);

using TRVX::Ads::ADHelper;

namespace {

constexpr engine::Vec4 kWhite{1, 1, 1, 1};
constexpr engine::Vec4 kRed{0.95f, 0.25f, 0.2f, 1};
constexpr float kSlotSpacing = 150;
constexpr float kSlotShift = 28;

void PostShortage(bool show, GoodsType type = GoodsType::Wood) {
  NotificationCenter::Args args{std::any(show)};
  if (show) args.emplace_back(std::any(type));
  NotificationCenter::DefaultCenter().PostNotification(NotificationCenter::Name::ResourceNotEnough, args);
}

void SetActive(engine::Component* component, bool active) {
  if (component) component->GetObject().SetActive(active);
}

}  // namespace

void WareHouseUpgradeDialog::OnCreate() {
  BaseDialog::OnCreate();
  if (engine::ui::Button* button = upgradeButton.Get()) button->AddListener([this] { UpgradeWithGoods(); });
  if (engine::ui::Button* button = upgradeByAdButton.Get()) button->AddListener([this] { UpgradeByAd(); });
  BuildShowAnimation();
}

// Built once and paused; every Show plays it again from the start.
void WareHouseUpgradeDialog::BuildShowAnimation() {
  const auto at = [](float units) { return engine::Duration(units * kUnitSeconds); };
  auto sequence = engine::Sequence();
  sequence = sequence.InsertCallback(0, [this] {
    for (engine::Object* zero :
         {circleWhite.Get(), circleGray.Get(), bg.Get(), levelBg.Get(), hintTextBg.Get()})
      if (zero) zero->SetLocalScale(engine::Vec3(0));
    for (engine::ui::Button* button : {upgradeButton.Get(), upgradeByAdButton.Get()})
      if (button) button->GetObject().SetLocalScale(engine::Vec3(0));
    if (circleCanvasGroup) circleCanvasGroup->alpha = 0;
    if (needGoodsCanvasGroup) needGoodsCanvasGroup->alpha = 0;
    if (needGoodsRectTrans) needGoodsRectTrans->anchoredPosition = engine::Vec2(-28, 160);
    if (closeImage) closeImage->alpha = 0;
  });
  if (circleWhite) sequence = sequence.Insert(0, engine::ScaleTo(*circleWhite, 1.0f, at(4)));
  if (circleCanvasGroup) sequence = sequence.Insert(0, engine::ui::FadeTo(*circleCanvasGroup, 1, at(4)));
  if (circleGray) sequence = sequence.Insert(at(4), engine::ScaleTo(*circleGray, 1.0f, at(3)));
  if (levelBg) sequence = sequence.Insert(at(5), engine::ScaleTo(*levelBg, 1.0f, at(4)));
  if (bg) sequence = sequence.Insert(at(7), engine::ScaleTo(*bg, 1.0f, at(10)));
  for (engine::ui::Button* button : {upgradeButton.Get(), upgradeByAdButton.Get()})
    if (button) sequence = sequence.Insert(at(13), engine::ScaleTo(button->GetObject(), 1.0f, at(5)));
  if (hintTextBg) sequence = sequence.Insert(at(13), engine::ScaleTo(*hintTextBg, 1.0f, at(5)));
  if (needGoodsCanvasGroup)
    sequence = sequence.Insert(at(15), engine::ui::FadeTo(*needGoodsCanvasGroup, 1, at(3)));
  if (needGoodsRectTrans)
    sequence =
        sequence.Insert(at(15), engine::ui::AnchorMoveTo(*needGoodsRectTrans, engine::Vec2(-28, 206), at(3)));
  if (closeImage) sequence = sequence.Insert(at(15), engine::ui::FadeTo(*closeImage, 1, at(3)));
  showAni_ = sequence.Unscaled().BoundTo(*this).SetAutoKill(false);
  showAni_.Pause();
}

WareHouseUpgradeDialog& WareHouseUpgradeDialog::Init(const std::string& consId,
                                                     std::function<void()> onClickUpgradeBtn) {
  if (ConstructionItemModel* model =
          SOCenter::Writable().ConstructionBuildingSoCenter().ConstructionItemModelDict.Find(consId))
    curConstructionItemModel_ = model;
  onClickUpgradeBtn_ = std::move(onClickUpgradeBtn);
  return *this;
}

void WareHouseUpgradeDialog::Show() {
  SEPlayer::Instance()->PlayOneShot(SEPlayer::SoundEffectType::CommonDialogOpen);
  VibrateHelper::WeakVibrate();
  RefreshView();
  ShowWithFade();
  showAni_.Restart();
  GetResourcePresenter::RedrawAfterGrant(*this, [this] { RefreshView(); });
}

void WareHouseUpgradeDialog::Dismiss() {
  PostShortage(false);
  DismissImmediately();
}

void WareHouseUpgradeDialog::RefreshView() {
  ConstructionItemModel* model = curConstructionItemModel_;
  if (!model) return;
  // The emblem shows what this warehouse stores.
  const WarehouseStorageModel* record =
      SOCenter::Instance().ConstructionBuildingSoCenter().WarehouseStorageDict.Find(model->MetaModel.ID);
  if (GoodsIconImage* emblem = circleGray ? circleGray->GetInChildren<GoodsIconImage>(true) : nullptr;
      emblem && record)
    emblem->SetGoodsType(record->CurrentGoodsType);
  const int level = model->CurrentLevel();
  const int maxLevel = WarehouseStorageModel::MaxLevel();
  engine::Object* row = needGoodsRectTrans ? &needGoodsRectTrans->GetObject() : nullptr;
  if (level < maxLevel) {
    if (row) row->SetActive(true);
    SetActive(upgradeButton.Get(), true);
    SetActive(upgradeByAdButton.Get(), true);
    if (curLevel) curLevel->SetText("LV." + std::to_string(level));
    bool allHeld = true;
    bool posted = false;
    size_t slot = 0;
    const PackageManager& package = GameCenter::Instance()->GetPackageManager();
    if (const GoodsPrice* price = model->MetaModel.RequireGoodTypesDict.Find(level + 1); price && row) {
      for (const auto& [type, count] : *price) {
        if (slot >= row->Children().size()) break;
        engine::Object* cell = row->Children()[slot++];
        cell->SetActive(true);
        if (auto* icon = cell->Get<GoodsIconImage>()) icon->SetGoodsType(type);
        engine::ui::Text* label = cell->GetInChildren<engine::ui::Text>(true);
        const bool special =
            count == 1 && type != GoodsType::Coin && type != GoodsType::Wood && type != GoodsType::Stone;
        if (special) {
          if (label) label->GetObject().SetActive(false);
          cell->SetLocalScale(engine::Vec3(1.2f));
        } else {
          cell->SetLocalScale(engine::Vec3(1));
          // Shown whenever it carries a count, also after a special item hid it.
          if (label) {
            label->GetObject().SetActive(true);
            label->SetText(std::to_string(count));
          }
        }
        const bool held = package.CountForGoodsType(type) >= count;
        if (label) label->color = held ? kWhite : kRed;
        if (!held) {
          allHeld = false;
          if (!posted && (type == GoodsType::Wood || type == GoodsType::Stone)) {
            PostShortage(true, type);
            posted = true;
          }
        }
      }
    }
    if (!posted) PostShortage(false);
    if (row) {
      for (size_t i = slot; i < row->Children().size(); ++i) row->Children()[i]->SetActive(false);
      // The shown costs stand centred under the hint; the row itself sits kSlotShift to the left.
      for (size_t i = 0; i < slot; ++i)
        if (auto* rect = row->Children()[i]->Get<engine::ui::RectTransform>())
          rect->anchoredPosition.x =
              kSlotShift + kSlotSpacing * (static_cast<float>(i) - static_cast<float>(slot - 1) / 2);
    }
    SetActive(upgradeButton.Get(), allHeld);
    SetActive(upgradeByAdButton.Get(), !allHeld);
  } else {
    if (curLevel) curLevel->SetText(I18N::Text("max_level_key"));
    if (row) row->SetActive(false);
    SetActive(upgradeButton.Get(), false);
    SetActive(upgradeByAdButton.Get(), false);
  }
  const auto& capacities = SOCenter::Instance().ConstructionBuildingSoCenter().WarehouseStorageMetaDict;
  const int* now = capacities.Find(level);
  const int* next = capacities.Find(level + 1);
  if (hintText && now && next)
    hintText->SetText(
        I18N::TextWithArgs("upgrade_element_description_key", {std::to_string(*now), std::to_string(*next)}));
  else if (hintText && now)
    hintText->SetText(I18N::TextWithArgs("max_level_description_key", {std::to_string(*now)}));
}

void WareHouseUpgradeDialog::AfterUpgrade() {
  SEPlayer::Instance()->PlayOneShot(SEPlayer::SoundEffectType::ConstructionUpgrade);
  if (curConstructionItemModel_)
    if (Construction* building = GameCenter::Instance()->GetConstructionManager().GetConstructionPresenter(
            curConstructionItemModel_->MetaModel.ID))
      building->RefreshConstructionStatus();
  RefreshView();
  if (onClickUpgradeBtn_) onClickUpgradeBtn_();
}

void WareHouseUpgradeDialog::UpgradeWithGoods() {
  GameHelper::PlayClickSoundAndVibration();
  ConstructionItemModel* model = curConstructionItemModel_;
  if (model &&
      GameCenter::Instance()->GetConstructionManager().TryUpgrade(*model, model->CurrentLevel() + 1, false))
    AfterUpgrade();
}

void WareHouseUpgradeDialog::UpgradeByAd() {
  GameHelper::PlayClickSoundAndVibration();
  engine::Handle<WareHouseUpgradeDialog> self = this;
  ADHelper::TryShow(ADHelper::ManualADPlacementType::UpgradeWareHouse, [self](bool rewarded) {
    WareHouseUpgradeDialog* dialog = self.Get();
    ConstructionItemModel* model = dialog ? dialog->curConstructionItemModel_ : nullptr;
    if (!rewarded || !model) return;
    if (GameCenter::Instance()->GetConstructionManager().TryUpgrade(*model, model->CurrentLevel() + 1, true))
      dialog->AfterUpgrade();
  });
}
