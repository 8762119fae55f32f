/*
 * Checks factory stock limits, the placing of piled goods and the offer made when a material runs
 * short. The Factories fixture starts a game and sets the wood factory's level in shared saved
 * data. The factory model and the offer read that level afresh, so a change shows up in objects
 * that already exist. The pile test needs no game, as a position depends on type, index and
 * maximum.
 */
#include <gtest/gtest.h>

#include "data/ConstructionItemModel.h"
#include "economy/factory/FactoryModel.h"
#include "economy/factory/FactoryPresenter.h"
#include "economy/goods/GetResourcePresenter.h"
#include "shell/GameCenter.h"
#include "shell/data/SOCenter.h"
#include "shell/hud/UIManager.h"
#include "support/PlayingGame.h"
#include "world/construction/ConstructionManager.h"

namespace {

using G = GoodsType;
using Type = FactoryModel::FactoryType;

// A playing game whose wood factory stands at a given level.
struct Factories : ::testing::Test {
  void Level(int level) {
    ConstructionItemModel* item =
        SOCenter::Writable().ConstructionBuildingSoCenter().ConstructionItemModelDict.Find("WoodFactory");
    item->RestrictionModel->UnlockedLevel = level;
  }
  PlayingGame play;
};

TEST_F(Factories, CapacityFollowsTheLevelAndFillingStopsAtIt) {
  FactoryModel wood(Type::WoodFactory);
  EXPECT_EQ(wood.MaxResourceReserves(), -10);  // no saved state yet
  EXPECT_TRUE(wood.IsMaxResource());
  EXPECT_FALSE(wood.IncreaseResource(1));

  Level(1);
  EXPECT_TRUE(wood.IncreaseResource(29));
  // Level 1 holds 30, so just 1 of these 5 is taken and the call still succeeds; it fails once
  // nothing fits.
  EXPECT_TRUE(wood.IncreaseResource(5));
  EXPECT_EQ(wood.resourceCount, 30);
  EXPECT_FALSE(wood.IncreaseResource(1));
  Level(2);
  EXPECT_EQ(wood.MaxResourceReserves(), 50);
  EXPECT_TRUE(wood.IncreaseResource(1));

  // The stock is 31 here. A refused request takes nothing, so the exact 31 can still be drawn.
  EXPECT_FALSE(wood.ConsumeResource(32));
  EXPECT_TRUE(wood.ConsumeResource(31));
  EXPECT_FALSE(wood.TakeOutProduct(1));
  wood.IncreaseProduct(2);
  EXPECT_TRUE(wood.TakeOutProduct(2));
  EXPECT_EQ(wood.productCount, 0);
}

TEST(FactoryPiles, ItemsStackTwoARowAndStopAtTheVisibleMaximum) {
  struct Case {
    G type;
    int index;
    int max;
    engine::Vec3 place;
  };
  // Indexes count from 1: item 4 is second in the second row. Plank 31 is held to the maximum of
  // 30, whose row is (30 - 1) / 2 = 14. Plain Wood gets the origin even at index 3.
  const Case cases[] = {
      {G::WoodNoOutLine, 1, 40, {0, 0, 0}},
      {G::WoodNoOutLine, 4, 40, {-0.36f, 0.36f, 0}},
      {G::StoneNoOutLine, 3, 40, {0, 0.24f, 0.25f}},
      {G::PlankNoOutLine, 2, 30, {-0.3f, 0, 0}},
      {G::RockNoOutLine, 5, 30, {0, 1.3f, 0.4f}},
      {G::PlankNoOutLine, 31, 30, {-0.3f, 14 * 0.16f, 0}},
      {G::Wood, 3, 40, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(GoodsTypeName(c.type)) + " " + std::to_string(c.index));
    const engine::Vec3 place = FactoryPresenter::GetPutResourcePos(c.type, c.index, c.max);
    EXPECT_NEAR(place.x, c.place.x, 1e-5f);
    EXPECT_NEAR(place.y, c.place.y, 1e-5f);
    EXPECT_NEAR(place.z, c.place.z, 1e-5f);
  }
}

TEST_F(Factories, TheShortageButtonOffersTheCheapestMaterialAndGrantsTheFactoryBatch) {
  GetResourcePresenter* offer = GameCenter::Instance()->GetUIManager().GetGetResourcePresenter();
  ASSERT_NE(offer, nullptr);
  offer->OnNotice({true, G::Rock});
  offer->OnNotice({true, G::Wood});
  EXPECT_EQ(offer->OfferedGoods(), G::Wood);
  offer->OnNotice({true, G::Rock});
  EXPECT_EQ(offer->OfferedGoods(), G::Wood);
  offer->OnNotice({false});
  EXPECT_FALSE(offer->IsShowing());
  offer->OnNotice({true, G::Plank});
  EXPECT_EQ(offer->OfferedGoods(), G::Plank);
  EXPECT_EQ(offer->Batch(), 18);  // the sawmill is not built
  Level(2);
  // The batch follows the level without a new notice.
  EXPECT_EQ(offer->Batch(), 30);
  EXPECT_EQ(GetResourcePresenter::RefinedBatch(3), 42);
}

}  // namespace
