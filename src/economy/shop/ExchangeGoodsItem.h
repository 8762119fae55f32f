#pragma once
#include <functional>

#include "data/GoodsType.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

class GoodsIconImage;
namespace engine::ui {
class Button;
class Slider;
class Text;
}  // namespace engine::ui

// One row of the shop: a slider picks the share of the held goods to sell, a button sells it at
// the row's rate of pieces per coin.
class ExchangeGoodsItem : public engine::Component {
 public:
  using SaleCallback = std::function<void(GoodsType, int)>;

  ExchangeGoodsItem& Init(GoodsType goods, int needGoods, SaleCallback onExchangeSucceed);
  void RefreshView();
  // Sells the row's amount, capped at what is held now; true when goods were taken.
  bool Exchange();
  int CurExchangeCount() const { return curExchangeCount; }
  GoodsType ConsumeGoods() const { return consumeGoods; }
  // held x share, truncated in single precision, down to a multiple of the rate.
  static int AmountFor(int held, float share, int rate);
  // What the dialog does after a row sale.
  std::function<void()> OnSold;

  void OnCreate() override;

 private:
  engine::Handle<GoodsIconImage> icon;
  engine::Handle<engine::ui::Slider> curRate;
  engine::Handle<engine::ui::Text> curGoodsCount;
  engine::Handle<engine::ui::Text> canExchangeCoinCount;
  engine::Handle<engine::ui::Button> exchangeBtn;
  GoodsType consumeGoods = GoodsType::Wood;
  int exchangeNeedGoods = 1;
  int curExchangeCount = 0;
  SaleCallback OnExchangeSucceed;

  BOOST_DESCRIBE_CLASS(ExchangeGoodsItem, (engine::Component), (), (),
                       (icon, curRate, curGoodsCount, canExchangeCoinCount, exchangeBtn, consumeGoods))
};
