/*
 * Checks selling goods for coins, through a dialog row and through the sale of a whole stock. A
 * row settles its amount when the dialog is shown; Exchange then limits it to what the package
 * still holds, swaps goods for coins and reports the coins to the callback given to Init. The Shop
 * fixture works on the dialog and package of a playing game.
 */
#include <gtest/gtest.h>

#include <functional>

#include "economy/shop/ExchangeGoodsItem.h"
#include "economy/shop/ShopInfoDialog.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Object.h"
#include "shell/GameCenter.h"
#include "shell/dialog/DialogManager.h"
#include "shell/package/PackageManager.h"
#include "support/PlayingGame.h"

namespace {

using G = GoodsType;

TEST(ShopRows, TheAmountIsTheShareTruncatedDownToWholeCoins) {
  // At 2 pieces to a coin, 7 pieces make 3 whole coins, so 6 are sold and 1 stays.
  EXPECT_EQ(ExchangeGoodsItem::AmountFor(7, 1.0f, 2), 6);
  EXPECT_EQ(ExchangeGoodsItem::AmountFor(25, 0.5f, 1), 12);
  EXPECT_EQ(ExchangeGoodsItem::AmountFor(40, 1.0f, 1), 40);
  EXPECT_EQ(ExchangeGoodsItem::AmountFor(1, 1.0f, 2), 0);
  EXPECT_EQ(ShopInfoDialog::GetExchangeNeedGoodsCount(G::Stone), 2);
  EXPECT_EQ(ShopInfoDialog::GetExchangeNeedGoodsCount(G::Rock), 1);
}

struct Shop : ::testing::Test {
  int Count(G type) { return package.CountForGoodsType(type); }
  ExchangeGoodsItem& Row(const char* name) {
    return *dialog.GetObject().Find(std::string("Window/") + name)->Get<ExchangeGoodsItem>();
  }
  // Declared first because members are built in order, and the package and dialog below are
  // fetched from the running game.
  PlayingGame play;
  PackageManager& package = GameCenter::Instance()->GetPackageManager();
  ShopInfoDialog& dialog = *DialogManager::GetDialog<ShopInfoDialog>();
};

TEST_F(Shop, ARowSaleSpentMeanwhileSellsOnlyWhatIsStillHeld) {
  package.AddGoods(G::Wood, 7);
  // Stays -1 unless the callback runs, which tells no sale from a sale for 0 coins.
  int paid = -1;
  dialog.Init([&](G, int coins) { paid = coins; }).Show();
  ExchangeGoodsItem& wood = Row("WoodRow");
  EXPECT_EQ(wood.CurExchangeCount(), 6);
  // Three pieces go elsewhere while the dialog stands open.
  package.ConsumeGoods(G::Wood, 3);
  // The row was set to 6 but 4 pieces remain, so 4 are sold for 2 coins.
  EXPECT_TRUE(wood.Exchange());
  EXPECT_EQ(Count(G::Wood), 0);
  EXPECT_EQ(Count(G::Coin), 2);
  EXPECT_EQ(paid, 2);

  // Nothing left to sell: no coins and no show.
  paid = -1;
  dialog.Show();
  EXPECT_FALSE(Row("WoodRow").Exchange());
  EXPECT_EQ(Count(G::Coin), 2);
  EXPECT_EQ(paid, -1);
}

TEST_F(Shop, SellingEverythingLeavesTheOddPieceOfWoodAndStone) {
  package.AddGoods(G::Wood, 5);
  package.AddGoods(G::Stone, 3);
  package.AddGoods(G::Plank, 2);
  for (G type : {G::Wood, G::Stone, G::Plank, G::Rock}) ShopInfoDialog::ExchangeSingleGoodsAll(type);
  EXPECT_EQ(Count(G::Wood), 1);
  EXPECT_EQ(Count(G::Stone), 1);
  EXPECT_EQ(Count(G::Plank), 0);
  // Wood pays 2, stone 1 and plank 2; rock, of which none is held, adds nothing.
  EXPECT_EQ(Count(G::Coin), 5);
}

TEST_F(Shop, ASaleChimesAndASaleOfNothingIsSilent) {
  engine::AudioSystem& audio = play.game->Ctx().GetAudio();
  // Music would spoil the comparison with exact silence.
  audio.SetMusicMuted(true);
  const auto loudness = [&] {
    double sum = 0;
    for (float sample : audio.Render(4410)) sum += static_cast<double>(sample) * sample;
    return sum;
  };
  const auto quietAfter = [&](const std::function<void()>& sale) {
    // A chime left over from an earlier sale would be counted as this one's.
    audio.StopOneShots();
    sale();
    play.Frames(1);
    return loudness() == 0;
  };
  ExchangeGoodsItem& wood = Row("WoodRow");
  dialog.Show();
  EXPECT_TRUE(quietAfter([&] { wood.Exchange(); }));
  package.AddGoods(G::Wood, 4);
  dialog.Show();
  EXPECT_FALSE(quietAfter([&] { wood.Exchange(); }));
  EXPECT_EQ(Count(G::Coin), 2);
}

}  // namespace
