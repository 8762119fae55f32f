/*
 * Fills in the factory's side of the shared upgrade pop-up: its picture and name, the hint's
 * figures, the order in which the parts pop in, and the video placement.
 */
#include "economy/factory/FactoryUpgradeDialog.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/localization/ComposedTextKeys.h"
#include "foundation/localization/I18N.h"
#include "services/ads/ADHelper.h"
#include "shell/hud/SpriteManager.h"

BRISKTOR_COMPONENT(FactoryUpgradeDialog);

using TRVX::Ads::ADHelper;

// Built once on creation and restarted on each show. Both buttons are listed with the same figures
// because RefreshView decides later which one is visible; an empty button handle is passed as null
// instead of being dereferenced.
void FactoryUpgradeDialog::BuildShowAnimation() {
  engine::Object& self = GetObject();
  showAni_.Build(*this, ptf,
                 {{self.Find("Window/Circle"), 0, 4},
                  {self.Find("Window/LevelBg"), 5, 4},
                  {self.Find("Window/HintBg"), 9, 4},
                  {needGoodsRectTrans.Get(), 12, 4},
                  {upgradeButton ? &upgradeButton->GetObject() : nullptr, 13, 5},
                  {upgradeByAdButton ? &upgradeByAdButton->GetObject() : nullptr, 13, 5}});
}

void FactoryUpgradeDialog::DrawHeader(const ConstructionItemModel&) {
  if (consIcon) consIcon->SetSprite(SpriteManager::Instance().GetFunctionIcons(ConsID()));
  if (consName) consName->SetText(I18N::Text(ComposedTextKeys::ConstructionName(ConsID())));
}

// The figures of the hint follow the level alone.
void FactoryUpgradeDialog::DrawHint(int level) {
  if (!hintText) return;
  // At level 2 the hint shows 2 x 6 + 6 = 18 and 2 x 6 + 12 = 24, the second being the first
  // figure of level 3. At the top level the first figure stands alone.
  hintText->SetText(!AtTopLevel()
                        ? I18N::TextWithArgs("upgrade_element_description_key",
                                             {std::to_string(level * 6 + 6), std::to_string(level * 6 + 12)})
                        : I18N::TextWithArgs("max_level_description_key", {std::to_string(level * 6 + 6)}));
}

void FactoryUpgradeDialog::ShowUpgradeVideo(std::function<void(bool rewarded)> onClosed) {
  // Any id that does not begin with "Wood" gets the stone factory's placement.
  ADHelper::TryShow(ConsID().starts_with("Wood") ? ADHelper::ManualADPlacementType::UpgradeWoodFactory
                                                 : ADHelper::ManualADPlacementType::UpgradeStoneFactory,
                    std::move(onClosed));
}
