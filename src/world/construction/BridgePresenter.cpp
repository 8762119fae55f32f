/*
 * Adds a barrier that is active in each status but Unlocked; without a model or barrier, only the
 * base refresh has an effect.
 */
#include "world/construction/BridgePresenter.h"

#include "data/ConstructionItemModel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Object.h"

BRISKTOR_COMPONENT(BridgePresenter);

void BridgePresenter::RefreshState() {
  Construction::RefreshState();
  const ConstructionItemModel* model = ItemModel();
  if (barrierObj && model)
    barrierObj->SetActive(model->CurrentConsStatus() != ConstructionItemModel::ConsStatus::Unlocked);
}
