#pragma once
#include <string>

#include <boost/describe/class.hpp>

#include "data/GoodsType.h"
#include "shell/GameConstant.h"

// One kind of resource node: its goods, HP and tool level.
struct ResourceMetaModel {
  std::string ID;
  std::string Prefab;
  GameConstant::ResourceType ResourceType = GameConstant::ResourceType::Tree;
  // Tools from level ResourceLevel - 1 up work on it.
  int ResourceLevel = 1;
  ::GoodsType GoodsType = ::GoodsType::Wood;
  int TotalGoodsNum = 0;
  // A gold node's goods and stock.
  ::GoodsType UpgradedGoodsType = ::GoodsType::GoldWood;
  int UpgradedTotalGoodsNum = 0;
  // Most pickups one hit shows while the goods are not gold.
  int SingleTimeMaxLootPrefabs = 1;
  float MaxHP = 1;
  // Game seconds from falling to growing back.
  float RebornInterval = 60;
};
BOOST_DESCRIBE_STRUCT(ResourceMetaModel, (),
                      (ID, Prefab, ResourceType, ResourceLevel, GoodsType, TotalGoodsNum, UpgradedGoodsType,
                       UpgradedTotalGoodsNum, SingleTimeMaxLootPrefabs, MaxHP, RebornInterval))
