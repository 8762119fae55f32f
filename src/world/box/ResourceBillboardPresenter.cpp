/*
 * Drives the board of a box. Show and ShowWithCount set curBoxType, which decides the texts, which
 * of the two buttons is visible and the ad placement. Both buttons lead to Open, one directly and
 * one after a rewarded video. Open runs the box's OnOpenBox, then hides the board and records the
 * opening.
 */
#include "world/box/ResourceBillboardPresenter.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/PlayerPrefs.h"
#include "foundation/localization/I18N.h"
#include "services/ads/ADHelper.h"
#include "shell/helper/GameHelper.h"
#include "shell/hud/GoodsIconImage.h"

BRISKTOR_COMPONENT(ResourceBillboardPresenter);

namespace {

using TRVX::Ads::ADHelper;
using Placement = ADHelper::ManualADPlacementType;

bool IsFieldBox(ResourceBillboardPresenter::BoxType type) {
  return type == ResourceBillboardPresenter::BoxType::ADResourceBox_Wood ||
         type == ResourceBillboardPresenter::BoxType::ADResourceBox_Stone;
}

Placement PlacementOf(ResourceBillboardPresenter::BoxType type) {
  switch (type) {
    case ResourceBillboardPresenter::BoxType::ADResourceBox_Wood:
      return Placement::FieldWood;
    case ResourceBillboardPresenter::BoxType::ADResourceBox_Stone:
      return Placement::FieldStone;
    default:
      return Placement::FieldTreasureBox;
  }
}

}  // namespace

void ResourceBillboardPresenter::OnCreate() {
  if (openBoxBtn) {
    openBoxBtn->AddListener([this] {
      GameHelper::PlayClickSoundAndVibration();
      Open();
    });
  }
  if (openBoxByAdBtn) {
    openBoxByAdBtn->AddListener([this] {
      GameHelper::PlayClickSoundAndVibration();
      // The video's result may arrive after this board is gone, so the callback holds a handle and
      // tests it instead of capturing this.
      engine::Handle<ResourceBillboardPresenter> self(this);
      ADHelper::TryShow(PlacementOf(curBoxType), [self](bool rewarded) {
        // Without a reward nothing opens and the board stays as it is.
        if (rewarded && self) self->Open();
      });
    });
  }
}

void ResourceBillboardPresenter::Open() {
  if (OnOpenBox) OnOpenBox();
  Hide();
  SetBoxOpenTime();
}

// Wood and stone field boxes share one stored flag: opening a wood box first means the next stone
// one needs a video too. Stone boxes ignore the flag.
bool ResourceBillboardPresenter::FreeOpening() const {
  if (curBoxType == BoxType::StoneBox) return true;
  return IsFieldBox(curBoxType) && PlayerPrefs::GetInt(Keys::FIRST_OPEN_AD_RESOURCE, 0) == 0;
}

void ResourceBillboardPresenter::RefreshButtonView() {
  const bool stoneBox = curBoxType == BoxType::StoneBox;
  if (openText) openText->SetText(I18N::Text(stoneBox ? "open_box_key" : "get_resource_key"));
  if (openByAdText) openByAdText->SetText(I18N::Text(stoneBox ? "ad_open_box_key" : "ad_get_resource_key"));
  const bool free = FreeOpening();
  if (openBoxBtn) openBoxBtn->GetObject().SetActive(free);
  if (openBoxByAdBtn) openBoxByAdBtn->GetObject().SetActive(!free);
}

void ResourceBillboardPresenter::Show(BoxType boxType) {
  curBoxType = boxType;
  // Has to follow the assignment of curBoxType, which the refresh reads.
  RefreshButtonView();
  if (canvas) canvas->SetActive(true);
  // ShowWithCount switches the icon on, so a plain board has to switch it off again.
  if (icon) icon->GetObject().SetActive(false);
}

void ResourceBillboardPresenter::ShowWithCount(BoxType boxType, GoodsType goodsType, int count) {
  curBoxType = boxType;
  RefreshButtonView();
  if (canvas) canvas->SetActive(true);
  if (icon) {
    icon->GetObject().SetActive(true);
    icon->SetGoodsType(goodsType);
  }
  if (resourceCount) resourceCount->SetText("+" + std::to_string(count));
}

void ResourceBillboardPresenter::Hide() {
  if (canvas) canvas->SetActive(false);
}

bool ResourceBillboardPresenter::IsShown() const {
  return canvas && canvas->ActiveSelf();
}

void ResourceBillboardPresenter::SetBoxOpenTime() {
  // Runs on each opening; writing 1 again changes nothing. A StoneBox leaves the flag alone, so
  // the free field opening is not used up by it.
  if (IsFieldBox(curBoxType)) PlayerPrefs::SetInt(Keys::FIRST_OPEN_AD_RESOURCE, 1);
}
