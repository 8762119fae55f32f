#pragma once
#include "data/GoodsType.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

struct ConstructionItemModel;
class GoodsIconImage;

// The board at the build spot of a construction waiting to be built: up to two goods with the
// amount of each still due for the first level. Paid goods fly from the player onto it as
// pickups, and it counts down as each batch lands.
class PriceBoardPresenter : public engine::Component {
 public:
  static constexpr float kThrowSeconds = 0.3f;
  static constexpr float kThrowHeight = 2;
  // Degrees the panel leans back, so that it faces the camera looking down on the island.
  static constexpr float kPanelTilt = 30;

  PriceBoardPresenter& InitData(ConstructionItemModel* constructionItemModel);
  void RefreshView();
  // One batch flies from the player to the board; the amount itself is not shown.
  void StartThrowItem(GoodsType goodsType, int value);

  void OnStart() override;

 private:
  void ShowGoods(GoodsIconImage* icon, engine::ui::Text* count, GoodsType type, int due);

  engine::Handle<engine::ui::Text> needGoodsOneCount;
  engine::Handle<engine::ui::Text> needGoodsTwoCount;
  engine::Handle<GoodsIconImage> needGoodsOneIcon;
  engine::Handle<GoodsIconImage> needGoodsTwoIcon;
  engine::Handle<engine::ui::Canvas> canvas;
  // The panel with the goods and counts: it faces the camera whichever way the construction turns.
  engine::Handle<engine::Object> panel;
  ConstructionItemModel* constructionItemModel_ = nullptr;

  BOOST_DESCRIBE_CLASS(PriceBoardPresenter, (engine::Component), (), (),
                       (needGoodsOneCount, needGoodsTwoCount, needGoodsOneIcon, needGoodsTwoIcon, canvas,
                        panel))
};
