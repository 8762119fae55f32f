/*
 * Ties the goods a node gives up to the HP it has lost in total, so that rounding at each hit
 * never adds or loses goods overall.
 */
#include "world/resource/ResourceModel.h"

#include <algorithm>
#include <cmath>

#include "data/ResourceMetaModel.h"
#include "engine/core/Random.h"
#include "shell/GameConstant.h"

ResourceModel::ResourceModel(const ResourceMetaModel& meta, std::string instanceID, engine::Random& random)
    : InstanceID(std::move(instanceID)), MetaModel(&meta) {
  Reborn(random);
}

GoodsType ResourceModel::GoodsType() const {
  return IsGold ? MetaModel->UpgradedGoodsType : MetaModel->GoodsType;
}

int ResourceModel::TotalGoodsNum() const {
  return IsGold ? MetaModel->UpgradedTotalGoodsNum : MetaModel->TotalGoodsNum;
}

void ResourceModel::Reborn(engine::Random& random) {
  // Drawn first, since the stock below depends on it.
  IsGold = random.Unit() < GameConstant::RESOURCE_GOLD_PROB;
  CurrentHP = MetaModel->MaxHP;
  CurrentGoodsNum = TotalGoodsNum();
}

int ResourceModel::TakeDamage(float damage) {
  CurrentHP -= std::min(damage, CurrentHP);
  const int total = TotalGoodsNum();
  const float lostShare = (MetaModel->MaxHP - CurrentHP) / MetaModel->MaxHP * static_cast<float>(total);
  // Only the product is rounded, halves to even (the default rounding mode).
  const int released = static_cast<int>(std::nearbyint(lostShare));
  // The released figure counts from full, so taking off what earlier hits gave leaves this hit's
  // part: with 100 HP and 20 goods, a hit of 30 releases 6 and leaves 14; a further 33 makes 12.6,
  // so 13 in all, and drops 13 + 14 - 20 = 7.
  const int drop = released + CurrentGoodsNum - total;
  CurrentGoodsNum -= drop;
  if (CurrentGoodsNum <= 0) CurrentHP = 0;
  return drop;
}
