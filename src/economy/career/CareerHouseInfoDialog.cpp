/*
 * Fills and runs the pop-up of a career house. Init stores the house and a callback, Show redraws
 * and plays the pop-in built once in OnCreate, and OnUpgrade tries the upgrade, closes the window
 * and then runs the callback. RefreshView works out goodsEnough and UpgradeHouseNeedAdRes anew
 * from the model, and the button colour, the shortage offer and the weapon slots follow from them.
 * Init has to come before Show, because without a model RefreshView returns before drawing
 * anything.
 */
#include "economy/career/CareerHouseInfoDialog.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "combat/weapon/SingleWeaponInfo.h"
#include "data/ConstructionItemModel.h"
#include "data/WeaponLevelModel.h"
#include "economy/goods/GetResourcePresenter.h"
#include "economy/goods/GoodsCostList.h"
#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/NotificationCenter.h"
#include "foundation/localization/ComposedTextKeys.h"
#include "foundation/localization/I18N.h"
#include "foundation/sound/SEPlayer.h"
#include "foundation/vibration/VibrateHelper.h"
#include "progression/quest/QuestsManager.h"
#include "shell/GameCenter.h"
#include "shell/guidance/FingerPresenter.h"
#include "shell/helper/GameHelper.h"
#include "shell/hud/SpriteManager.h"
#include "shell/hud/UIManager.h"
#include "world/construction/ConstructionManager.h"

BRISKTOR_COMPONENT(CareerHouseInfoDialog);

namespace {

using Career = GameConstant::CareerType;

// The first argument says whether goods are offered: {true, type} asks for a material, {false}
// withdraws the request.
void Notice(std::vector<std::any> args) {
  NotificationCenter::DefaultCenter().PostNotification(NotificationCenter::Name::ResourceNotEnough, args);
}

// Null when no GameCenter exists; callers then leave the finger guide alone.
FingerPresenter* Fingers() {
  GameCenter* root = GameCenter::Existing();
  return root ? root->GetUIManager().GetFingerPresenter() : nullptr;
}

// Only a shortage of these four can be turned into an offer; any other missing goods just grey the
// button.
bool IsCheapMaterial(GoodsType type) {
  return type == GoodsType::Wood || type == GoodsType::Stone || type == GoodsType::Plank ||
         type == GoodsType::Rock;
}

bool IsHouseBlueprint(GoodsType type) {
  return type == GoodsType::BluePrintWarriorCons || type == GoodsType::BluePrintHunterCons ||
         type == GoodsType::BluePrintWorkerCons;
}

// RefreshView adds the house level to this name for the icon, for example "HunterHat_2". Types
// without a case of their own get the worker's hat.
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

}  // namespace

void CareerHouseInfoDialog::OnCreate() {
  BaseDialog::OnCreate();
  if (upgradeButton) upgradeButton->AddListener([this] { OnUpgrade(); });
  engine::Object& self = GetObject();
  // Each step is a target, a start and a length, counted in units of ptf. At 0.03 s a unit, the
  // upgrade buttons start after 0.3 s and take 0.18 s.
  std::vector<PopInSequence::Step> steps = {{self.Find("Window/Circle"), 0, 4},
                                            {self.Find("Window/LevelBg"), 5, 4},
                                            {upgradeButtons.Get(), 10, 6},
                                            {needGoodsRectTrans.Get(), 12, 4}};
  std::vector<PopInSequence::Call> calls;
  if (engine::Object* slots = weaponInfoParentTrans.Get())
    for (size_t i = 0; i < slots->Children().size(); ++i) {
      SingleWeaponInfo* panel = slots->Children()[i]->GetInChildren<SingleWeaponInfo>(true);
      if (!panel) continue;
      const engine::Handle<SingleWeaponInfo> info(panel);
      // Runs from 13 to 16, so the circles are in place when the first slot's own animation starts
      // at 16.
      if (panel->circleSubBg) steps.push_back({&panel->circleSubBg->GetObject(), 13, 3});
      // Every slot is reset at time 0, since the sequence is replayed on each Show and the slots
      // would otherwise start in the state the last run left.
      calls.push_back({0, [info] {
                         if (info) info->ResetState();
                       }});
      // Slots follow each other two units apart: 16, 18, 20.
      calls.push_back({16 + 2 * static_cast<float>(i), [info] {
                         if (info) info->PlayAni();
                       }});
    }
  // Once the window has opened, the first sword upgrade of the tutorial is pointed at.
  float end = 0;
  // The steps above end at 16 at the latest, but with three weapon slots the last call is at 20,
  // so the finger comes at 20 units, or 0.6 s.
  for (const PopInSequence::Step& step : steps) end = std::max(end, step.at + step.duration);
  for (const PopInSequence::Call& call : calls) end = std::max(end, call.at);
  const engine::Handle<CareerHouseInfoDialog> dialog(this);
  // The quest is checked when the sequence gets here, not when it is built, so each opening goes
  // by the quest's state at that moment.
  calls.push_back({end, [dialog] {
                     FingerPresenter* fingers = Fingers();
                     if (dialog && fingers &&
                         GameCenter::Instance()->GetQuestsManager().IsJudgeQuestTypeInProgress(
                             QuestsManager::NeedJudgeQuestFinishType::TryUpgradeSwordFirstTime))
                       fingers->AddFingerGuide(FingerPresenter::GuideType::WeaponUpgrade,
                                               &dialog->GetObject());
                   }});
  showAni_.Build(*this, ptf, steps, calls);
  if (FingerPresenter* fingers = Fingers())
    fingers->SetSpot(FingerPresenter::GuideType::WeaponUpgrade, [dialog]() -> engine::Object* {
      // Looked up on demand, so the finger gets no target while the dialog is closed or the button
      // is hidden.
      return dialog && dialog->IsShowing() ? dialog->WeaponOneUpgradeButton() : nullptr;
    });
}

engine::Object* CareerHouseInfoDialog::WeaponOneUpgradeButton() const {
  engine::ui::Button* button = weaponOneUpgradeBtn.Get();
  return button && button->GetObject().ActiveInHierarchy() ? &button->GetObject() : nullptr;
}

// Returns the dialog so that Show can be chained. The callback runs only after a successful
// upgrade, not on every click.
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
  // Redrawn before the fade and the pop-in, so the window doesn't open with the last house's
  // contents.
  RefreshView();
  ShowWithFade();
  showAni_.Restart();
  GetResourcePresenter::RedrawAfterGrant(*this, [this] { RefreshView(); });
}

// Withdraws the shortage offer and the finger along with the window, as both refer to what it
// shows.
void CareerHouseInfoDialog::Dismiss() {
  Notice({false});
  DismissWithFade();
  if (FingerPresenter* fingers = Fingers())
    fingers->RemoveFingerGuide(FingerPresenter::GuideType::WeaponUpgrade);
}

// Can be called again at any time while the window is open, as the weapon slots do after an
// upgrade. Both flags are reset first, because the loop over the costs only records what is short.
void CareerHouseInfoDialog::RefreshView() {
  goodsEnough = true;
  UpgradeHouseNeedAdRes = false;
  if (!constructionItemModel_) return;
  const int level = constructionItemModel_->CurrentLevel();
  if (careerIcon)
    careerIcon->SetSprite(
        SpriteManager::Instance().GetFunctionIcons(fmt::format("{}_{}", HatName(consType), level)));
  const std::string nameKey = ComposedTextKeys::ConstructionName(constructionItemModel_->MetaModel.ID);
  if (houseName) houseName->SetText(I18N::Text(nameKey));
  if (curLevel) curLevel->SetText(fmt::format("LV.{}", level));
  // A worker house has a top level of 1, so it is never below it and always gets the compact
  // window, 610 high. A warrior house at level 3 gets 610 + 128 * 2 = 866, and 960 before that.
  const bool below = level < MaxLevel(consType);
  // At the top level the window keeps only the hat and the weapons.
  if (engine::Object* frame = GetObject().Find("Window"))
    if (auto* rect = frame->Get<engine::ui::RectTransform>())
      rect->sizeDelta.y =
          below ? bgHeight : compactBgHeight + slotHeight * static_cast<float>(MaxLevel(consType) - 1);
  // With nothing left to pay for, the hat and its level stand in the middle.
  for (const char* path : {"Window/Circle", "Window/LevelBg"})
    if (engine::Object* part = GetObject().Find(path))
      if (auto* rect = part->Get<engine::ui::RectTransform>()) rect->anchoredPosition.x = below ? hatX : 0;
  if (upgradeButtons) upgradeButtons->SetActive(below);
  if (needGoodsRectTrans) needGoodsRectTrans->SetActive(below);
  if (below && needGoodsRectTrans) {
    // Prices are stored under the level they lead to: a level 1 house looks up 2.
    if (const GoodsPrice* price = constructionItemModel_->MetaModel.RequireGoodTypesDict.Find(level + 1)) {
      bool blueprintShort = false;
      // Fill writes the cost rows and hands back its entries, so the check below covers the same
      // goods the player sees.
      for (const GoodsCostList::Entry& entry : GoodsCostList::Fill(*needGoodsRectTrans, *price)) {
        if (entry.enough) continue;
        goodsEnough = false;
        blueprintShort = blueprintShort || IsHouseBlueprint(entry.type);
        // Only the first short material is offered. If Wood and Stone are both short, the one
        // listed first is posted and the other waits for a later refresh.
        if (!UpgradeHouseNeedAdRes && IsCheapMaterial(entry.type)) {
          UpgradeHouseNeedAdRes = true;
          Notice({true, entry.type});
        }
      }
      // Without the blueprint a batch of wood would not get the house up: no offer then.
      if (blueprintShort) {
        // The offer may already have been posted in the loop, for instance when Wood is listed
        // before the blueprint, so clearing the flag isn't enough and the notice has to be
        // withdrawn too.
        UpgradeHouseNeedAdRes = false;
        Notice({false});
      }
      if (upgradeBtnImage) upgradeBtnImage->SetSprite(goodsEnough ? greenBtnSprite : grayBtnSprite);
      if (goodsEnough) UpgradeHouseNeedAdRes = false;
    }
  }
  // Comes last because the slots read UpgradeHouseNeedAdRes, which is settled only now.
  RefreshWeapons(level);
}

// Sorts the slots by index against the house level. For a warrior house at level 2, slots 0 and 1
// show unlocked weapons, slot 2 a locked one, and a slot 3 would be hidden.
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
    SingleWeaponInfo* info = slot.GetInChildren<SingleWeaponInfo>(true);
    if (!info) continue;
    if (index < level && i < unlocked.size()) {
      slot.SetActive(true);
      // The panel offers a short material of its own only while the house offers none.
      info->SetHouseOffersGoods(UpgradeHouseNeedAdRes);
      const engine::Handle<CareerHouseInfoDialog> self(this);
      // A weapon upgrade redraws the whole dialog and not just its slot, so the house costs and
      // the offer are worked out again as well.
      info->InitUnLockView(unlocked[i], [self] {
        if (self) self->RefreshView();
      });
    } else if (index >= level && index < max) {
      slot.SetActive(true);
      // If the career has fewer weapons than slots, the locked view gets an empty name.
      info->InitLockView(i < all.size() ? all[i].first : std::string());
    } else if (index >= max) {
      slot.SetActive(false);
    }
  }
}

// The flag goodsEnough, from the last refresh, picks only the click sound; TryUpgrade decides
// whether the upgrade happens, and the dialog stays open if it refuses.
void CareerHouseInfoDialog::OnUpgrade() {
  if (goodsEnough)
    GameHelper::PlayClickSoundAndVibration();
  else
    GameHelper::PlayClickErrorSoundAndVibration();
  ConstructionItemModel* model = constructionItemModel_;
  if (!model ||
      !GameCenter::Instance()->GetConstructionManager().TryUpgrade(*model, model->CurrentLevel() + 1, false))
    return;
  // Copied first, so the call doesn't depend on the member, which a new Init would replace.
  // Closing comes before the call, because the house then moves the camera to itself and reopens
  // the dialog later.
  std::function<void()> upgraded = OnClickUpgradeBtn;
  Dismiss();
  if (upgraded) upgraded();
}
