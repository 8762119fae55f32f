/*
 * Checks that the goods bag on screen follows the package: rows keep a fixed order and go when
 * their count reaches zero. The test changes the package, then reads names and counts back from
 * the live list widgets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/goods/GoodsItemView.h"
#include "economy/goods/GoodsScrollView.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "shell/GameCenter.h"
#include "shell/package/PackageManager.h"
#include "support/PlayingGame.h"

namespace {

using G = GoodsType;

// What the bag's rows read, top to bottom.
std::vector<std::string> Rows(PlayingGame& play) {
  // A frame has to pass so that the list can take up package changes made just before.
  play.Frames(1);
  engine::Object& bag = *play.game->Ctx().GetWorld().FindByPath("HUD/Top/GoodsBag");
  const auto& list = *bag.Get<engine::ui::ScrollList>();
  std::vector<std::string> rows;
  for (int i = 0; i < list.ItemCount(); ++i) {
    engine::Object* row = list.RowFor(i);
    // An item without a row ends the reading, so the result can be shorter than the item count.
    if (!row) break;
    rows.push_back(std::string(GoodsTypeName(row->Get<GoodsItemView>()->CurGoodsType())) + " " +
                   row->Find("Icon/Count")->Get<engine::ui::Text>()->text);
  }
  return rows;
}

TEST(GoodsBag, RowsFollowTheKindsHeldInTheOrderOfTheirNumbers) {
  PlayingGame play;
  PackageManager& package = GameCenter::Instance()->GetPackageManager();
  EXPECT_TRUE(Rows(play).empty());

  package.AddGoods(G::WeaponLv1Stone, 1);
  package.AddGoods(G::AttackSculptureDebris, 2);
  package.AddGoods(G::Wood, 40);
  package.AddGoods(G::Plank, 3);
  package.AddGoods(G::BluePrintWarriorCons, 12345);
  // The order of adding does not matter, and Wood gets no row. 12345 is shortened to 12.3K, and
  // debris shows its count against 3.
  EXPECT_EQ(Rows(play), (std::vector<std::string>{"Plank 3", "BluePrintWarriorCons 12.3K", "WeaponLv1Stone 1",
                                                  "AttackSculptureDebris 2/3"}));

  package.AddGoods(G::Plank, 2);
  package.ConsumeGoods(G::WeaponLv1Stone, 1);
  EXPECT_EQ(Rows(play),
            (std::vector<std::string>{"Plank 5", "BluePrintWarriorCons 12.3K", "AttackSculptureDebris 2/3"}));
}

}  // namespace
