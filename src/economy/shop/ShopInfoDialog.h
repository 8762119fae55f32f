#pragma once
#include <functional>

#include "data/GoodsType.h"
#include "shell/dialog/BaseDialog.h"

class ExchangeGoodsItem;

// The shop's pop-up: one row per sellable goods type, and a button that sells everything.
// Wood and stone go at 2 pieces a coin, planks and rocks at 1.
class ShopInfoDialog : public BaseDialog {
 public:
  using SaleCallback = std::function<void(GoodsType, int)>;

  ShopInfoDialog& Init(SaleCallback onExchangeSucceed);
  void Show() override;
  void Dismiss() override;
  void RefreshView();
  static int GetExchangeNeedGoodsCount(GoodsType type);
  // Sells rate x (held / rate) of the type and answers the coins credited; an odd last piece of
  // wood or stone stays.
  static int ExchangeSingleGoodsAll(GoodsType type);

 protected:
  void OnCreate() override;
  void OnShow() override {}
  void OnDismiss() override {}

 private:
  void OnExchangeAll();

  engine::Handle<engine::ui::Button> exchangeAllButton;
  engine::Handle<ExchangeGoodsItem> woodToCoin;
  engine::Handle<ExchangeGoodsItem> stoneToCoin;
  engine::Handle<ExchangeGoodsItem> plankToCoin;
  engine::Handle<ExchangeGoodsItem> rockToCoin;
  SaleCallback OnExchangeSucceed;

  BOOST_DESCRIBE_CLASS(ShopInfoDialog, (BaseDialog), (), (),
                       (exchangeAllButton, woodToCoin, stoneToCoin, plankToCoin, rockToCoin))
};
