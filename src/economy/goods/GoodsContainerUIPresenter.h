#pragma once
#include <vector>

#include "data/GoodsType.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class Text;
}

// The HUD strip with the coin, wood and stone counters. It follows every change of the
// inventory, and a counter's icon (the text's parent) bounces when its count changes.
class GoodsContainerUIPresenter : public engine::Component {
 public:
  // The counter text of Coin, Wood or Stone; null for other goods.
  engine::ui::Text* JudgeTextForGoodsType(GoodsType type) const;
  void RefreshSingleGoodsType(GoodsType type, int count);
  void OnGoodsCountChanged(GoodsType type, int count);

  void OnCreate() override;
  void OnStart() override;

 private:
  std::vector<GoodsType> DisplayGoodsTypes{GoodsType::Coin, GoodsType::Wood, GoodsType::Stone};
  engine::Handle<engine::ui::Text> coinCount;
  engine::Handle<engine::ui::Text> woodCount;
  engine::Handle<engine::ui::Text> stoneCount;
  // The icon's size at rest and at the top of its bounce.
  float restScale = 1;
  float bounceScale = 1.25f;

  BOOST_DESCRIBE_CLASS(GoodsContainerUIPresenter, (engine::Component), (), (),
                       (DisplayGoodsTypes, coinCount, woodCount, stoneCount, restScale, bounceScale))
};
