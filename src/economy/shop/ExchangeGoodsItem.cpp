/*
 * Sells a chosen share of one kind of goods for coins. Init sets the goods and rate, RefreshView
 * works out curExchangeCount from the slider, and Exchange sells that amount, so they must run in
 * this order. The rate must be above zero, because both RefreshView and Exchange divide by it.
 */
#include "economy/shop/ExchangeGoodsItem.h"

#include <algorithm>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/sound/SEPlayer.h"
#include "shell/GameCenter.h"
#include "shell/helper/GameHelper.h"
#include "shell/hud/GoodsIconImage.h"
#include "shell/package/PackageManager.h"

BRISKTOR_COMPONENT(ExchangeGoodsItem);

void ExchangeGoodsItem::OnCreate() {
  // Moving the slider recomputes the amount that the button will sell.
  if (curRate) curRate->onValueChanged.Add([this](float) { RefreshView(); });
  if (exchangeBtn)
    exchangeBtn->AddListener([this] {
      GameHelper::PlayClickSoundAndVibration();
      Exchange();
      if (OnSold) OnSold();
    });
}

int ExchangeGoodsItem::AmountFor(int held, float share, int rate) {
  // 15 held at a share of 0.5 gives 7.5, cut to 7; at a rate of 2 that drops to 6.
  const int amount = static_cast<int>(static_cast<float>(held) * share);
  return rate > 0 ? amount - amount % rate : 0;
}

ExchangeGoodsItem& ExchangeGoodsItem::Init(GoodsType goods, int needGoods, SaleCallback onExchangeSucceed) {
  consumeGoods = goods;
  exchangeNeedGoods = needGoods;
  OnExchangeSucceed = std::move(onExchangeSucceed);
  // Each Init puts the slider back to the full share.
  if (curRate) curRate->SetValue(1, false);
  return *this;
}

void ExchangeGoodsItem::RefreshView() {
  if (icon) icon->SetGoodsType(consumeGoods);
  const int held = GameCenter::Instance()->GetPackageManager().CountForGoodsType(consumeGoods);
  curExchangeCount = AmountFor(held, curRate ? curRate->value : 1.0f, exchangeNeedGoods);
  if (curGoodsCount) curGoodsCount->SetText(std::to_string(curExchangeCount));
  if (canExchangeCoinCount)
    canExchangeCoinCount->SetText(std::to_string(curExchangeCount / exchangeNeedGoods));
}

bool ExchangeGoodsItem::Exchange() {
  PackageManager& package = GameCenter::Instance()->GetPackageManager();
  // Goods spent while the dialog stood open must not be sold twice.
  const int held = package.CountForGoodsType(consumeGoods);
  // If 10 were chosen but only 7 are held now, a rate of 2 gives min(10, 6) = 6 pieces for 3
  // coins.
  const int amount = std::min(curExchangeCount, held - held % exchangeNeedGoods);
  // The goods are taken before the coins are added, so a refused payment earns nothing.
  if (!package.ConsumeGoods(consumeGoods, amount,
                            "exchange_" + std::to_string(static_cast<int>(consumeGoods))))
    return false;
  const int coins = amount / exchangeNeedGoods;
  // An amount of zero ends here, without coins, sound or callback.
  if (amount < 1) return false;
  package.AddGoods(GoodsType::Coin, coins);
  SEPlayer::Instance()->PlayOneShot(SEPlayer::SoundEffectType::ExchangeCoin);
  if (OnExchangeSucceed) OnExchangeSucceed(consumeGoods, coins);
  return true;
}
