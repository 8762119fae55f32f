#include "economy/warehouse/WareHousePresenter.h"

#include <algorithm>

#include "data/ConstructionItemModel.h"
#include "economy/warehouse/WarehouseStorageModel.h"
#include "engine/assets/ComponentRegistry.h"
#include "foundation/NotificationCenter.h"
#include "shell/data/SOCenter.h"

BRISKTOR_COMPONENT(WareHousePresenter);

WarehouseStorageModel* WareHousePresenter::StorageModel() const {
  return SOCenter::Writable().ConstructionBuildingSoCenter().WarehouseStorageDict.Find(ConsID());
}

int WareHousePresenter::Capacity() const {
  const ConstructionItemModel* model = ItemModel();
  if (!model) return 0;
  const int* capacity = SOCenter::Instance().ConstructionBuildingSoCenter().WarehouseStorageMetaDict.Find(
      model->CurrentLevel());
  return capacity ? *capacity : 0;
}

void WareHousePresenter::IncreaseResource(int amount) {
  WarehouseStorageModel* storage = StorageModel();
  if (!storage || amount <= 0) return;
  storage->CurrentStorage += std::clamp(Capacity() - storage->CurrentStorage, 0, amount);
  NotificationCenter::DefaultCenter().PostNotification(NotificationCenter::Name::NpcPutResource);
}
