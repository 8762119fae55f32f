#include "economy/shop/ShopInfoDialog.h"

#include <string>

#include "economy/shop/ExchangeGoodsItem.h"
#include "engine/assets/ComponentRegistry.h"
#include "foundation/sound/SEPlayer.h"
#include "foundation/vibration/VibrateHelper.h"
#include "shell/GameCenter.h"
#include "shell/helper/GameHelper.h"
#include "shell/package/PackageManager.h"

BRISKTOR_COMPONENT(ShopInfoDialog);

void ShopInfoDialog::OnCreate() {
  BaseDialog::OnCreate();
  if (exchangeAllButton) exchangeAllButton->AddListener([this] { OnExchangeAll(); });
  for (ExchangeGoodsItem* row : {woodToCoin.Get(), stoneToCoin.Get(), plankToCoin.Get(), rockToCoin.Get()})
    if (row) row->OnSold = [this] { Dismiss(); };
}

ShopInfoDialog& ShopInfoDialog::Init(SaleCallback onExchangeSucceed) {
  OnExchangeSucceed = std::move(onExchangeSucceed);
  return *this;
}

int ShopInfoDialog::GetExchangeNeedGoodsCount(GoodsType type) {
  return type == GoodsType::Wood || type == GoodsType::Stone ? 2 : 1;
}

void ShopInfoDialog::Show() {
  SEPlayer::Instance()->PlayOneShot(SEPlayer::SoundEffectType::CommonDialogOpen);
  VibrateHelper::WeakVibrate();
  RefreshView();
  ShowWithScale();
}

void ShopInfoDialog::Dismiss() {
  DismissImmediately();
}

void ShopInfoDialog::RefreshView() {
  const std::pair<ExchangeGoodsItem*, GoodsType> rows[] = {{woodToCoin.Get(), GoodsType::Wood},
                                                           {stoneToCoin.Get(), GoodsType::Stone},
                                                           {plankToCoin.Get(), GoodsType::Plank},
                                                           {rockToCoin.Get(), GoodsType::Rock}};
  for (const auto& [row, type] : rows)
    if (row) row->Init(type, GetExchangeNeedGoodsCount(type), OnExchangeSucceed).RefreshView();
}

void ShopInfoDialog::ExchangeSingleGoodsAll(GoodsType type) {
  PackageManager& package = GameCenter::Instance()->GetPackageManager();
  const int rate = GetExchangeNeedGoodsCount(type);
  const int held = package.CountForGoodsType(type);
  if (package.ConsumeGoods(type, rate * (held / rate), "exchange_" + std::to_string(static_cast<int>(type))))
    package.AddGoods(GoodsType::Coin, held / rate);
}

void ShopInfoDialog::OnExchangeAll() {
  GameHelper::PlayClickSoundAndVibration();
  for (GoodsType type : {GoodsType::Wood, GoodsType::Stone, GoodsType::Plank, GoodsType::Rock})
    ExchangeSingleGoodsAll(type);
  Dismiss();
}
