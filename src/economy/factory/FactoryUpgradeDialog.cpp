#include "economy/factory/FactoryUpgradeDialog.h"

#include <fmt/format.h>

#include "data/ConstructionItemModel.h"
#include "economy/goods/GetResourcePresenter.h"
#include "economy/goods/GoodsCostList.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/NotificationCenter.h"
#include "foundation/localization/ComposedTextKeys.h"
#include "foundation/localization/I18N.h"
#include "foundation/sound/SEPlayer.h"
#include "foundation/vibration/VibrateHelper.h"
#include "services/ads/ADHelper.h"
#include "shell/GameCenter.h"
#include "shell/data/SOCenter.h"
#include "shell/helper/GameHelper.h"
#include "shell/hud/SpriteManager.h"
#include "shell/hud/UIManager.h"
#include "world/construction/ConstructionManager.h"

BRISKTOR_COMPONENT(FactoryUpgradeDialog);

using TRVX::Ads::ADHelper;

void FactoryUpgradeDialog::OnCreate() {
  BaseDialog::OnCreate();
  if (upgradeButton) upgradeButton->AddListener([this] { OnUpgrade(); });
  if (upgradeByAdButton) upgradeByAdButton->AddListener([this] { OnUpgradeByAd(); });
  engine::Object& self = GetObject();
  showAni_.Build(*this, ptf,
                 {{self.Find("Window/Circle"), 0, 4},
                  {self.Find("Window/LevelBg"), 5, 4},
                  {self.Find("Window/HintBg"), 9, 4},
                  {needGoodsRectTrans.Get(), 12, 4},
                  {upgradeButton ? &upgradeButton->GetObject() : nullptr, 13, 5},
                  {upgradeByAdButton ? &upgradeByAdButton->GetObject() : nullptr, 13, 5}});
}

FactoryUpgradeDialog& FactoryUpgradeDialog::Init(const std::string& consID,
                                                 std::function<void()> onClickUpgradeBtn) {
  consId = consID;
  if (ConstructionItemModel* model =
          SOCenter::Writable().ConstructionBuildingSoCenter().ConstructionItemModelDict.Find(consID))
    curConstructionItemModel_ = model;
  OnClickUpgradeBtn = std::move(onClickUpgradeBtn);
  return *this;
}

void FactoryUpgradeDialog::Show() {
  SEPlayer::Instance()->PlayOneShot(SEPlayer::SoundEffectType::CommonDialogOpen);
  VibrateHelper::WeakVibrate();
  RefreshView();
  ShowWithFade();
  showAni_.Restart();
  GetResourcePresenter::RedrawAfterGrant(*this, [this] { RefreshView(); });
}

void FactoryUpgradeDialog::Dismiss() {
  NotificationCenter::DefaultCenter().PostNotification(NotificationCenter::Name::ResourceNotEnough, {false});
  DismissImmediately();
}

void FactoryUpgradeDialog::RefreshView() {
  ConstructionItemModel* model = curConstructionItemModel_;
  if (!model) return;
  if (consIcon) consIcon->SetSprite(SpriteManager::Instance().GetFunctionIcons(consId));
  const std::string nameKey = ComposedTextKeys::ConstructionName(consId);
  if (consName) consName->SetText(I18N::Text(nameKey));
  const int level = model->CurrentLevel();
  const int levels =
      static_cast<int>(SOCenter::Instance().ConstructionBuildingSoCenter().WarehouseStorageMetaDict.Size());
  engine::Object* list = needGoodsRectTrans.Get();
  if (level < levels) {
    if (curLevel) curLevel->SetText(fmt::format("LV.{}", level));
    if (upgradeButton) upgradeButton->GetObject().SetActive(true);
    if (upgradeByAdButton) upgradeByAdButton->GetObject().SetActive(true);
    const GoodsPrice* price = model->MetaModel.RequireGoodTypesDict.Find(level + 1);
    if (list) list->SetActive(price != nullptr);
    if (price && list) {
      bool enough = true;
      bool posted = false;
      for (const GoodsCostList::Entry& entry : GoodsCostList::Fill(*list, *price)) {
        if (entry.enough) continue;
        enough = false;
        if (!posted && (entry.type == GoodsType::Wood || entry.type == GoodsType::Stone)) {
          posted = true;
          NotificationCenter::DefaultCenter().PostNotification(NotificationCenter::Name::ResourceNotEnough,
                                                               {true, entry.type});
        }
      }
      if (!posted)
        NotificationCenter::DefaultCenter().PostNotification(NotificationCenter::Name::ResourceNotEnough,
                                                             {false});
      if (upgradeButton) upgradeButton->GetObject().SetActive(enough);
      if (upgradeByAdButton) upgradeByAdButton->GetObject().SetActive(!enough);
    }
  } else {
    if (curLevel) curLevel->SetText(I18N::Text("max_level_key"));
    if (list) list->SetActive(false);
    if (upgradeButton) upgradeButton->GetObject().SetActive(false);
    if (upgradeByAdButton) upgradeByAdButton->GetObject().SetActive(false);
  }
  if (hintText) {
    hintText->SetText(
        level <= 9 ? I18N::TextWithArgs("upgrade_element_description_key",
                                        {std::to_string(level * 6 + 6), std::to_string(level * 6 + 12)})
                   : I18N::TextWithArgs("max_level_description_key", {std::to_string(level * 6 + 6)}));
  }
}

void FactoryUpgradeDialog::AfterUpgrade() {
  SEPlayer::Instance()->PlayOneShot(SEPlayer::SoundEffectType::ConstructionUpgrade);
  RefreshView();
  if (OnClickUpgradeBtn) OnClickUpgradeBtn();
}

void FactoryUpgradeDialog::OnUpgrade() {
  GameHelper::PlayClickSoundAndVibration();
  ConstructionItemModel* model = curConstructionItemModel_;
  if (model &&
      GameCenter::Instance()->GetConstructionManager().TryUpgrade(*model, model->CurrentLevel() + 1, false))
    AfterUpgrade();
}

void FactoryUpgradeDialog::OnUpgradeByAd() {
  GameHelper::PlayClickSoundAndVibration();
  const engine::Handle<FactoryUpgradeDialog> self(this);
  ADHelper::TryShow(consId.starts_with("Wood") ? ADHelper::ManualADPlacementType::UpgradeWoodFactory
                                               : ADHelper::ManualADPlacementType::UpgradeStoneFactory,
                    [self](bool rewarded) {
                      if (!rewarded || !self || !self->curConstructionItemModel_) return;
                      ConstructionItemModel& model = *self->curConstructionItemModel_;
                      if (GameCenter::Instance()->GetConstructionManager().TryUpgrade(
                              model, model.CurrentLevel() + 1, true))
                        self->AfterUpgrade();
                    });
}
