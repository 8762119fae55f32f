/*
 * Holds the upgrade dialog's opening animation and the parts that fill it: emblem, capacity hint,
 * cost row, video and the building's refresh after an upgrade. Capacities come from a table by
 * level, and the emblem's goods type from the warehouse's record. The animation and PlaceCosts
 * share one layout, since the row's offset set in the first is made up for in the second.
 */
#include "economy/warehouse/WareHouseUpgradeDialog.h"

#include "data/ConstructionItemModel.h"
#include "economy/warehouse/WarehouseStorageModel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/ObjectTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/localization/I18N.h"
#include "services/ads/ADHelper.h"
#include "shell/GameCenter.h"
#include "shell/data/SOCenter.h"
#include "shell/hud/GoodsIconImage.h"
#include "world/construction/Construction.h"
#include "world/construction/ConstructionManager.h"

BRISKTOR_COMPONENT(WareHouseUpgradeDialog);

using TRVX::Ads::ADHelper;

namespace {

constexpr float kSlotSpacing = 150;
// Cancels the -28 that BuildShowAnimation gives the cost row; change the two together.
constexpr float kSlotShift = 28;

}  // namespace

// Built once and paused; every Show plays it again from the start.
void WareHouseUpgradeDialog::BuildShowAnimation() {
  // Times below are in units of kUnitSeconds. The parts overlap: white circle 0 to 4, gray circle
  // 4 to 7, level 5 to 9, background 7 to 17, buttons and hint 13 to 18, costs and close image 15
  // to 18.
  const auto at = [](float units) { return engine::Duration(units * kUnitSeconds); };
  engine::ui::RectTransform* costs =
      needGoodsRectTrans ? needGoodsRectTrans->Get<engine::ui::RectTransform>() : nullptr;
  auto sequence = engine::Sequence();
  // The tweens only name their end values, so this first step resets the start values. Without it
  // a replay would begin with everything already in full view.
  sequence = sequence.InsertCallback(0, [this, costs] {
    for (engine::Object* zero :
         {circleWhite.Get(), circleGray.Get(), bg.Get(), levelBg.Get(), hintTextBg.Get()})
      if (zero) zero->SetLocalScale(engine::Vec3(0));
    for (engine::ui::Button* button : {upgradeButton.Get(), upgradeByAdButton.Get()})
      if (button) button->GetObject().SetLocalScale(engine::Vec3(0));
    if (circleCanvasGroup) circleCanvasGroup->alpha = 0;
    if (needGoodsCanvasGroup) needGoodsCanvasGroup->alpha = 0;
    if (costs) costs->anchoredPosition = engine::Vec2(-28, 160);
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
  // The row rises by 46, from 160 to 206, while it fades in.
  if (costs)
    sequence = sequence.Insert(at(15), engine::ui::AnchorMoveTo(*costs, engine::Vec2(-28, 206), at(3)));
  if (closeImage) sequence = sequence.Insert(at(15), engine::ui::FadeTo(*closeImage, 1, at(3)));
  // A finished sequence would normally be discarded; keeping it lets the same one be replayed. The
  // pause stops it from running as soon as it is built.
  showAni_ = sequence.Unscaled().BoundTo(*this).SetAutoKill(false);
  showAni_.Pause();
}

// The emblem shows what this warehouse stores.
void WareHouseUpgradeDialog::DrawHeader(const ConstructionItemModel& model) {
  const WarehouseStorageModel* record =
      SOCenter::Instance().ConstructionBuildingSoCenter().WarehouseStorageDict.Find(model.MetaModel.ID);
  // With no emblem or no record, the icon keeps its present goods type.
  if (GoodsIconImage* emblem = circleGray ? circleGray->GetInChildren<GoodsIconImage>(true) : nullptr;
      emblem && record)
    emblem->SetGoodsType(record->CurrentGoodsType);
}

void WareHouseUpgradeDialog::DrawHint(int level) {
  const auto& capacities = SOCenter::Instance().ConstructionBuildingSoCenter().WarehouseStorageMetaDict;
  const int* now = capacities.Find(level);
  // No entry for the next level means this is the highest, which picks the second text. If the
  // current level has no entry either, the hint stays as it was.
  const int* next = capacities.Find(level + 1);
  if (hintText && now && next)
    hintText->SetText(
        I18N::TextWithArgs("upgrade_element_description_key", {std::to_string(*now), std::to_string(*next)}));
  else if (hintText && now)
    hintText->SetText(I18N::TextWithArgs("max_level_description_key", {std::to_string(*now)}));
}

// The shown costs stand centred under the hint; the row itself sits kSlotShift to the left.
void WareHouseUpgradeDialog::PlaceCosts(size_t shown) {
  const auto& slots = needGoodsRectTrans->Children();
  // Three costs land at -122, 28 and 178, two at -47 and 103, and a single one at 28. The row
  // needs at least as many children as are shown; zero skips the loop, so the wrapped shown - 1 is
  // never used.
  for (size_t i = 0; i < shown; ++i)
    if (auto* rect = slots[i]->Get<engine::ui::RectTransform>())
      rect->anchoredPosition.x =
          kSlotShift + kSlotSpacing * (static_cast<float>(i) - static_cast<float>(shown - 1) / 2);
}

// The caller's callback goes to the ad helper, and its flag tells whether the reward was earned.
void WareHouseUpgradeDialog::ShowUpgradeVideo(std::function<void(bool rewarded)> onClosed) {
  ADHelper::TryShow(ADHelper::ManualADPlacementType::UpgradeWareHouse, std::move(onClosed));
}

// Tells the building in the world to refresh itself; without a model or a presenter for its ID,
// nothing happens.
void WareHouseUpgradeDialog::OnUpgraded() {
  if (const ConstructionItemModel* model = Model())
    if (Construction* building =
            GameCenter::Instance()->GetConstructionManager().GetConstructionPresenter(model->MetaModel.ID))
      building->RefreshConstructionStatus();
}
