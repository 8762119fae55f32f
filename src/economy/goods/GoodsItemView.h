#pragma once
#include "data/GoodsType.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class Text;
}
class GoodsIconImage;

// One row of the bag list: the goods' icon and how many are held; sculpture debris reads
// "held/still needed".
class GoodsItemView : public engine::Component {
 public:
  // The pieces each sculpture needs in all.
  static int SculpturePieces(GoodsType debris);

  GoodsItemView& InitData(GoodsType type);
  GoodsType CurGoodsType() const { return curGoodsType; }
  void RefreshView();
  void PlayAni();
  void OnGoodsChanged(GoodsType type, int count);

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Handle<GoodsIconImage> icon;
  engine::Handle<engine::ui::Text> goodsCount;
  GoodsType curGoodsType = GoodsType::Plank;
  engine::Subscription listening_;

  BOOST_DESCRIBE_CLASS(GoodsItemView, (engine::Component), (), (), (icon, goodsCount, curGoodsType))
};
