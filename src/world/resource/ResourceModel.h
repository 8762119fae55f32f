#pragma once
#include <string>

#include "data/GoodsType.h"

struct ResourceMetaModel;
namespace engine {
class Random;
}

// One node's state for the whole run: HP and the goods still in it. A node's released total
// always follows the share of HP it has lost.
class ResourceModel {
 public:
  // Made full, gold or not by the draw.
  ResourceModel(const ResourceMetaModel& meta, std::string instanceID, engine::Random& random);

  std::string InstanceID;
  const ResourceMetaModel* MetaModel;
  float CurrentHP = 0;
  int CurrentGoodsNum = 0;
  bool IsGold = false;

  // The gold goods and stock when gold, else the normal ones.
  ::GoodsType GoodsType() const;
  int TotalGoodsNum() const;

  // Full HP and stock; gold one time in 1 / RESOURCE_GOLD_PROB.
  void Reborn(engine::Random& random);
  // Takes min(damage, HP) and answers the goods this loss releases. An emptied stock fells
  // the node whatever HP it has left.
  int TakeDamage(float damage);
};
