#pragma once
#include <vector>

#include "data/GoodsType.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class ScrollList;
}

// The bag list: a recycling list of the refined goods, blueprints, weapon stones and sculpture
// debris held, one row per kind in the order of their numbers. Rows come and go only when the
// set of kinds held changes; a count that changes refreshes its own row.
class GoodsScrollView : public engine::Component {
 public:
  // Lists the kinds held, by number.
  void InitDate();
  const std::vector<GoodsType>& GoodsList() const { return goodsList_; }
  int GetNumberOfCells() const { return static_cast<int>(goodsList_.size()); }
  void OnGoodsChanged(GoodsType type, int count);

  void OnCreate() override;
  void OnStart() override;

 private:
  void Reload();

  std::vector<GoodsType> DisplayGoodsTypes{GoodsType::Plank,
                                           GoodsType::Rock,
                                           GoodsType::BluePrintWorkerCons,
                                           GoodsType::BluePrintWarriorCons,
                                           GoodsType::BluePrintHunterCons,
                                           GoodsType::BluePrintPastureCons,
                                           GoodsType::BluePrintWoodFactory,
                                           GoodsType::BluePrintStoneFactory,
                                           GoodsType::WeaponLv1Stone,
                                           GoodsType::WeaponLv2Stone,
                                           GoodsType::WeaponLv3Stone,
                                           GoodsType::AttackSculptureDebris,
                                           GoodsType::TreeSculptureDebris,
                                           GoodsType::MovementSpeedSculptureDebris};
  engine::Handle<engine::ui::ScrollList> enhancedScroller;
  std::vector<GoodsType> goodsList_;

  BOOST_DESCRIBE_CLASS(GoodsScrollView, (engine::Component), (), (), (DisplayGoodsTypes, enhancedScroller))
};
