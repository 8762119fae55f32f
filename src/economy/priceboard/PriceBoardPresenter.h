#pragma once
#include "data/GoodsType.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

struct ConstructionItemModel;

// The board at the build spot of a construction waiting to be built: up to two goods with the
// amount of each still due for the first level. Paid goods fly from the player onto it, and it
// counts down as each batch lands.
class PriceBoardPresenter : public engine::Component {
 public:
  static constexpr float kThrowSeconds = 0.3f;
  static constexpr float kThrowHeight = 2;

  PriceBoardPresenter& InitData(ConstructionItemModel* constructionItemModel);
  void RefreshView();
  // One batch flies from the player to the board; the amount itself is not shown.
  void StartThrowItem(GoodsType goodsType, int value);

  // The icon model of a goods type on the board and in flight.
  static std::string GoodsIconModel(GoodsType type);

 private:
  void ShowGoods(engine::Object* icon, engine::ui::Text* count, GoodsType type, int due);

  engine::Handle<engine::ui::Text> needGoodsOneCount;
  engine::Handle<engine::ui::Text> needGoodsTwoCount;
  // Objects drawing the goods type's icon model.
  engine::Handle<engine::Object> needGoodsOneIcon;
  engine::Handle<engine::Object> needGoodsTwoIcon;
  engine::Handle<engine::ui::Canvas> canvas;
  ConstructionItemModel* constructionItemModel_ = nullptr;

  BOOST_DESCRIBE_CLASS(PriceBoardPresenter, (engine::Component), (), (),
                       (needGoodsOneCount, needGoodsTwoCount, needGoodsOneIcon, needGoodsTwoIcon, canvas))
};
