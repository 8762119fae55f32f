/*
 * Shows the tower victory dialog for two made-up towers, one after the other on the same dialog.
 * It checks the coin texts and loot slots, then claims through the normal button and compares the
 * package's coins, so that both what is shown and what is paid are covered.
 */
#include "progression/tower/TowerVictoryDialog.h"

#include <gtest/gtest.h>

#include "data/TowerInfoSo.h"
#include "engine/scene/Object.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "shell/GameCenter.h"
#include "shell/dialog/DialogManager.h"
#include "shell/package/PackageManager.h"
#include "shell/tips/SlidingRewardBarPresenter.h"
#include "support/DialogScene.h"

namespace {

int Coins() {
  return GameCenter::Instance()->GetPackageManager().CountForGoodsType(GoodsType::Coin);
}

TEST(TowerVictoryDialogs, ShowTheBeatenEnemiesTheGoodsAndTheCoinsAndPayOncePerShowing) {
  DialogScene scene;
  TowerInfoSo won;
  won.CompleteLoots.Set(GoodsType::Coin, 200);
  won.CompleteLoots.Set(GoodsType::Wood, 1);
  won.CompleteLoots.Set(GoodsType::BluePrintWarriorCons, 1);
  won.CompleteEnemyConfigs = {"Goblin", "Orc", "Wolf"};
  TowerVictoryDialog& dialog = DialogManager::GetDialog<TowerVictoryDialog>()->Init(&won, {});
  dialog.Show();
  scene.Seconds(1.5);
  EXPECT_EQ(dialog.RewardCoinCount(), 200);
  EXPECT_EQ(dialog.rewardCoinCountText->text, "200");
  EXPECT_EQ(dialog.closeBtnText->text, "Claim 200");
  // Shown at once for the multiple under the cursor, not only when the cursor moves on.
  const int multiple = dialog.slidingRewardBarPresenter->GetRewardMultiple();
  // The multiple depends on where the cursor stands, so it is read from the bar instead of being
  // fixed: at 3 the text would be 600.
  EXPECT_EQ(dialog.multipleCoinCountText->text, std::to_string(multiple * 200));
  // Padding of 154 on both sides leaves 310 of the 618 for the icons.
  EXPECT_FLOAT_EQ(dialog.horizontalLayoutGroup->padding.x, 154.f) << "three icons centred in 618";
  const auto& slots = dialog.lootParent->Children();
  // The checks below index three slots, so a shorter list must stop the test here.
  ASSERT_GE(slots.size(), 3u);
  EXPECT_TRUE(slots[0]->ActiveSelf());
  EXPECT_TRUE(slots[0]->Children().front()->ActiveSelf()) << "wood shows its count, even a single one";
  EXPECT_FLOAT_EQ(slots[0]->LocalScale().x, 1.f);
  EXPECT_FALSE(slots[1]->Children().front()->ActiveSelf()) << "a single blueprint shows no number";
  EXPECT_FLOAT_EQ(slots[1]->LocalScale().x, 1.2f);
  EXPECT_FALSE(slots[2]->ActiveSelf()) << "the coins take no slot";

  // Taken after the showing and before the taps, so only the claim can change it.
  const int before = Coins();
  scene.Tap(*dialog.normalGetButton);
  scene.Tap(*dialog.normalGetButton);
  scene.Seconds(0.5);
  EXPECT_EQ(Coins(), before + 200) << "a second tap while it fades pays nothing";
  EXPECT_FALSE(dialog.IsShowing());

  // A tower without coins offers none, not the last showing's 200.
  TowerInfoSo bare;
  bare.CompleteLoots.Set(GoodsType::Stone, 30);
  dialog.Init(&bare, {}).Show();
  scene.Seconds(1.5);
  EXPECT_EQ(dialog.RewardCoinCount(), 0);
  EXPECT_EQ(dialog.rewardCoinCountText->text, "0");
  EXPECT_EQ(dialog.multipleCoinCountText->text, "0");
  scene.Tap(*dialog.normalGetButton);
  scene.Seconds(0.5);
  // Still the first showing's 200: the second claim adds no coins.
  EXPECT_EQ(Coins(), before + 200);
}

}  // namespace
