#include "economy/career/CareerHouseInfoDialog.h"

#include <string>

#include <fmt/format.h>

#include "data/ConstructionItemModel.h"
#include "data/WeaponLevelModel.h"
#include "economy/goods/GetResourcePresenter.h"
#include "economy/goods/GoodsCostList.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/NotificationCenter.h"
#include "foundation/localization/I18N.h"
#include "foundation/sound/SEPlayer.h"
#include "foundation/vibration/VibrateHelper.h"
#include "shell/GameCenter.h"
#include "shell/helper/GameHelper.h"
#include "shell/hud/SpriteManager.h"
#include "shell/hud/UIManager.h"
#include "world/construction/ConstructionManager.h"

BRISKTOR_COMPONENT(CareerHouseInfoDialog);

namespace {

using Career = GameConstant::CareerType;

void Notice(std::vector<std::any> args) {
  NotificationCenter::DefaultCenter().PostNotification(NotificationCenter::Name::ResourceNotEnough, args);
}

bool IsCheapMaterial(GoodsType type) {
  return type == GoodsType::Wood || type == GoodsType::Stone || type == GoodsType::Plank ||
         type == GoodsType::Rock;
}

bool IsHouseBlueprint(GoodsType type) {
  return type == GoodsType::BluePrintWarriorCons || type == GoodsType::BluePrintHunterCons ||
         type == GoodsType::BluePrintWorkerCons;
}

std::string HatName(ConsType type) {
  switch (type) {
    case ConsType::WarriorHouse:
      return "WarriorHat";
    case ConsType::HunterHouse:
      return "HunterHat";
    default:
      return "WorkerHat";
  }
}

void SetText(engine::Object& slot, std::string_view path, std::string text) {
  if (engine::Object* object = slot.Find(path))
    if (auto* label = object->Get<engine::ui::Text>()) label->SetText(std::move(text));
}

// A weapon without a picture shows no blank square.
void SetIcon(engine::Object& slot, SpriteManager::SpritePtr sprite) {
  engine::Object* icon = slot.Find("Icon");
  auto* image = icon ? icon->Get<engine::ui::Image>() : nullptr;
  if (!image) return;
  icon->SetActive(sprite != nullptr);
  image->SetSprite(std::move(sprite));
}

}  // namespace

void CareerHouseInfoDialog::OnCreate() {
  BaseDialog::OnCreate();
  if (upgradeButton) upgradeButton->AddListener([this] { OnUpgrade(); });
  engine::Object& self = GetObject();
  std::vector<PopInSequence::Step> steps = {{self.Find("Window/Circle"), 0, 4},
                                            {self.Find("Window/LevelBg"), 5, 4},
                                            {upgradeButtons.Get(), 10, 6},
                                            {needGoodsRectTrans.Get(), 12, 4}};
  if (engine::Object* slots = weaponInfoParentTrans.Get())
    for (size_t i = 0; i < slots->Children().size(); ++i)
      steps.push_back({slots->Children()[i], 13 + 2 * static_cast<float>(i), 3});
  showAni_.Build(*this, ptf, steps);
}

CareerHouseInfoDialog& CareerHouseInfoDialog::Init(ConstructionItemModel* constructionItemModel,
                                                   ConsType type, std::function<void()> onClickUpgradeBtn) {
  constructionItemModel_ = constructionItemModel;
  consType = type;
  OnClickUpgradeBtn = std::move(onClickUpgradeBtn);
  goodsEnough = true;
  return *this;
}

void CareerHouseInfoDialog::Show() {
  SEPlayer::Instance()->PlayOneShot(SEPlayer::SoundEffectType::CommonDialogOpen);
  VibrateHelper::WeakVibrate();
  UpgradeHouseNeedAdRes = false;
  RefreshView();
  ShowWithFade();
  showAni_.Restart();
  if (GetResourcePresenter* offer = GameCenter::Instance()->GetUIManager().GetGetResourcePresenter()) {
    const engine::Handle<CareerHouseInfoDialog> self(this);
    offer->OnGetResourceSucceed = [self] {
      if (self) self->RefreshView();
    };
  }
}

void CareerHouseInfoDialog::Dismiss() {
  Notice({false});
  DismissWithFade();
}

void CareerHouseInfoDialog::RefreshView() {
  goodsEnough = true;
  UpgradeHouseNeedAdRes = false;
  if (!constructionItemModel_) return;
  const int level = constructionItemModel_->CurrentLevel();
  if (careerIcon)
    careerIcon->SetSprite(
        SpriteManager::Instance().GetFunctionIcons(fmt::format("{}_{}", HatName(consType), level)));
  const std::string nameKey = "cons_name_" + constructionItemModel_->MetaModel.ID;
  if (houseName) houseName->SetText(I18N::Text(nameKey));
  if (curLevel) curLevel->SetText(fmt::format("LV.{}", level));
  const bool below = level < MaxLevel(consType);
  // At the top level the window keeps only the hat and the weapons.
  if (engine::Object* frame = GetObject().Find("Window"))
    if (auto* rect = frame->Get<engine::ui::RectTransform>())
      rect->sizeDelta.y =
          below ? bgHeight : compactBgHeight + slotHeight * static_cast<float>(MaxLevel(consType) - 1);
  if (upgradeButtons) upgradeButtons->SetActive(below);
  if (needGoodsRectTrans) needGoodsRectTrans->SetActive(below);
  if (below && needGoodsRectTrans) {
    if (const GoodsPrice* price = constructionItemModel_->MetaModel.RequireGoodTypesDict.Find(level + 1)) {
      bool blueprintShort = false;
      for (const GoodsCostList::Entry& entry : GoodsCostList::Fill(*needGoodsRectTrans, *price)) {
        if (entry.enough) continue;
        goodsEnough = false;
        blueprintShort = blueprintShort || IsHouseBlueprint(entry.type);
        if (!UpgradeHouseNeedAdRes && IsCheapMaterial(entry.type)) {
          UpgradeHouseNeedAdRes = true;
          Notice({true, entry.type});
        }
      }
      // Without the blueprint a batch of wood would not get the house up: no offer then.
      if (blueprintShort) {
        UpgradeHouseNeedAdRes = false;
        Notice({false});
      }
      if (upgradeBtnImage) upgradeBtnImage->SetSprite(goodsEnough ? greenBtnSprite : grayBtnSprite);
      if (goodsEnough) UpgradeHouseNeedAdRes = false;
    }
  }
  RefreshWeapons(level);
}

void CareerHouseInfoDialog::RefreshWeapons(int level) {
  engine::Object* parent = weaponInfoParentTrans.Get();
  if (!parent) return;
  const Career career = ConstructionManager::ConsToCareerType(consType);
  const ConstructionManager& constructions = GameCenter::Instance()->GetConstructionManager();
  const std::vector<const WeaponLevelModel*> unlocked = constructions.AvailableWeaponLevelModels(career);
  const std::vector<std::pair<std::string, int>> all = constructions.AllWeapons(career);
  const int max = MaxLevel(consType);
  const auto& slots = parent->Children();
  for (size_t i = 0; i < slots.size(); ++i) {
    engine::Object& slot = *slots[i];
    const int index = static_cast<int>(i);
    if (index < level && i < unlocked.size()) {
      slot.SetActive(true);
      ShowUnlockedWeapon(slot, *unlocked[i]);
    } else if (index >= level && index < max) {
      slot.SetActive(true);
      ShowLockedWeapon(slot, i < all.size() ? all[i].first : std::string());
    } else if (index >= max) {
      slot.SetActive(false);
    }
  }
}

void CareerHouseInfoDialog::ShowUnlockedWeapon(engine::Object& slot, const WeaponLevelModel& weapon) {
  if (engine::Object* lock = slot.Find("Lock")) lock->SetActive(false);
  if (engine::Object* icon = slot.Find("Icon"))
    if (auto* image = icon->Get<engine::ui::Image>())
      image->SetSprite(
          SpriteManager::Instance().GetWeaponIcon(fmt::format("{}_{}", weapon.ID, weapon.Level)));
  SetText(slot, "Name", I18N::Text(weapon.NameKey));
  SetText(slot, "Level", fmt::format("LV.{}", weapon.Level));
}

void CareerHouseInfoDialog::ShowLockedWeapon(engine::Object& slot, const std::string& weaponID) {
  if (engine::Object* lock = slot.Find("Lock")) lock->SetActive(true);
  if (!weaponID.empty()) SetIcon(slot, SpriteManager::Instance().GetWeaponIcon(weaponID));
  const std::string nameKey = "Weapon_" + weaponID + "_Name";
  SetText(slot, "Name", weaponID.empty() ? std::string() : I18N::Text(nameKey));
  SetText(slot, "Level", I18N::Text("weapon_locked_hint"));
}

void CareerHouseInfoDialog::OnUpgrade() {
  if (goodsEnough)
    GameHelper::PlayClickSoundAndVibration();
  else
    GameHelper::PlayClickErrorSoundAndVibration();
  ConstructionItemModel* model = constructionItemModel_;
  if (!model ||
      !GameCenter::Instance()->GetConstructionManager().TryUpgrade(*model, model->CurrentLevel() + 1, false))
    return;
  std::function<void()> upgraded = OnClickUpgradeBtn;
  Dismiss();
  if (upgraded) upgraded();
}
