#pragma once
#include "data/GoodsType.h"
#include "engine/ui/Image.h"

// The picture of a kind of goods, taken from its model. Gold wood and gold stone show wood and
// stone. Shows nothing for goods without a picture.
class GoodsIconImage : public engine::ui::Image {
 public:
  void SetGoodsType(GoodsType type);
  GoodsType CurrentGoodsType() const { return goodsType; }

  void OnCreate() override;
  void Populate(engine::ui::UiMesh& mesh, const engine::ui::DrawContext& context) override;

 private:
  GoodsType goodsType = GoodsType::Coin;
  bool hasIcon_ = false;

  BOOST_DESCRIBE_CLASS(GoodsIconImage, (engine::ui::Image), (), (), (goodsType))
};
