/*
 * Ties four shop rows to wood, stone, planks and rocks, and can also sell all four at once. Show
 * fills the rows through RefreshView; a row then sells by itself and closes the dialog through
 * OnSold. The sale of everything works straight on the package and ignores the sliders, but uses
 * the same rates.
 */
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
  // Set this before Show: RefreshView hands each row its own copy, so a later change does not
  // reach rows already filled.
  OnExchangeSucceed = std::move(onExchangeSucceed);
  return *this;
}

// Pieces per coin, used by the rows and by the sale of everything, so both pay the same.
int ShopInfoDialog::GetExchangeNeedGoodsCount(GoodsType type) {
  return type == GoodsType::Wood || type == GoodsType::Stone ? 2 : 1;
}

void ShopInfoDialog::Show() {
  SEPlayer::Instance()->PlayOneShot(SEPlayer::SoundEffectType::CommonDialogOpen);
  VibrateHelper::WeakVibrate();
  // The rows are filled before the window appears. Their Init also resets the sliders, so each
  // opening starts at the full share.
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

int ShopInfoDialog::ExchangeSingleGoodsAll(GoodsType type) {
  PackageManager& package = GameCenter::Instance()->GetPackageManager();
  const int rate = GetExchangeNeedGoodsCount(type);
  const int held = package.CountForGoodsType(type);
  // Integer division leaves the odd piece with the player: 7 wood at a rate of 2 gives 3 coins,
  // takes 6 and keeps 1.
  const int coins = held / rate;
  // If the package refuses, no coins are added and this kind counts as 0 in the total.
  if (!package.ConsumeGoods(type, rate * coins, "exchange_" + std::to_string(static_cast<int>(type))))
    return 0;
  package.AddGoods(GoodsType::Coin, coins);
  return coins;
}

void ShopInfoDialog::OnExchangeAll() {
  GameHelper::PlayClickSoundAndVibration();
  int coins = 0;
  for (GoodsType type : {GoodsType::Wood, GoodsType::Stone, GoodsType::Plank, GoodsType::Rock})
    coins += ExchangeSingleGoodsAll(type);
  // One chime for the whole sale, and none when nothing was sold.
  if (coins > 0) SEPlayer::Instance()->PlayOneShot(SEPlayer::SoundEffectType::ExchangeCoin);
  // The dialog closes even when nothing was sold.
  Dismiss();
}
