/*
 * Shows or hides the board and chooses its text from the sculpture's id, through a localization
 * key.
 */
#include "progression/statue/SculptureBillboardPresenter.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "foundation/localization/I18N.h"
#include "world/construction/ConstructionManager.h"

BRISKTOR_COMPONENT(SculptureBillboardPresenter);

namespace {

const char* HintKey(std::string_view id) {
  using Keys = ConstructionManager::Keys;
  if (id == Keys::ATTACK_SCULPTURE) return "attack_sculpture_key";
  if (id == Keys::TREE_SCULPTURE) return "tree_sculpture_key";
  if (id == Keys::MOVE_SPEED_SCULPTURE) return "movement_speed_sculpture_key";
  return nullptr;
}

}  // namespace

void SculptureBillboardPresenter::SetBillboardVisible(bool show, std::string_view sculptureId) {
  if (engine::Object* board = billboardObj.Get()) board->SetActive(show);
  // The text does not depend on the show flag: a known id sets it even while hiding, and an id
  // without a key keeps the last hint.
  if (const char* key = HintKey(sculptureId); key && hintText) hintText->SetText(I18N::Text(key));
}

bool SculptureBillboardPresenter::IsBillboardVisible() const {
  // A missing board counts as not visible.
  return billboardObj && billboardObj->ActiveSelf();
}
