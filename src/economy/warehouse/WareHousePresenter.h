#pragma once
#include "world/construction/Construction.h"

struct WarehouseStorageModel;

// A warehouse: once built it stores the goods its worker brings, up to the capacity of its level.
class WareHousePresenter : public Construction {
 public:
  // The record of this warehouse, or none.
  WarehouseStorageModel* StorageModel() const;
  int Capacity() const;
  // Stores up to the free capacity and tells the listeners.
  void IncreaseResource(int amount);

  BOOST_DESCRIBE_CLASS(WareHousePresenter, (Construction), (), (), ())
};
