#include "world/box/SpecialLootInfoDialog.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/ObjectTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/localization/I18N.h"
#include "foundation/sound/SEPlayer.h"
#include "foundation/vibration/VibrateHelper.h"
#include "shell/hud/GoodsIconImage.h"

BRISKTOR_COMPONENT(SpecialLootInfoDialog);

namespace {

constexpr const char* kGoodsNamePrefix = "goods_name_";

}  // namespace

SpecialLootInfoDialog& SpecialLootInfoDialog::Init(::GoodsType goods, std::function<void()> onDimiss) {
  goodsType = goods;
  OnDimiss = std::move(onDimiss);
  return *this;
}

void SpecialLootInfoDialog::Show() {
  RefreshView();
  // Shown again while open: only the item changes.
  if (IsShowing()) return;
  ShowWithFade();
}

void SpecialLootInfoDialog::RefreshView() {
  // Every special goods type has its name under this prefix.
  const std::string nameKey = std::string(kGoodsNamePrefix) + std::string(GoodsTypeName(goodsType));
  if (goodsName) goodsName->SetText(I18N::Text(nameKey));
  // The picture is drawn from the item's own model, statue pieces included.
  if (icon) icon->SetGoodsType(goodsType);
}

void SpecialLootInfoDialog::OnShow() {
  if (SEPlayer* se = SEPlayer::Instance()) se->PlayOneShot(SEPlayer::SoundEffectType::CommonDialogOpen);
  VibrateHelper::WeakVibrate();
  if (light) {
    engine::LocalRotateTo(*light, {0, 0, 360}, 2.0, engine::RotateMode::Beyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1)
        .Unscaled();
  }
}

void SpecialLootInfoDialog::OnDismiss() {
  if (light) engine::KillTweensOf(*light);
  if (OnDimiss) OnDimiss();
}

void SpecialLootInfoDialog::OnCloseButton() {
  if (SEPlayer* se = SEPlayer::Instance()) se->PlayOneShot(SEPlayer::SoundEffectType::RewardSpecialItem);
  BaseDialog::OnCloseButton();
}
