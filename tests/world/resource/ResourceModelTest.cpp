/*
 * Checks the arithmetic of a resource node without starting the game: what a hit releases, when
 * the node falls and what it grows back as. TakeDamage returns the goods dropped and updates HP
 * and stock, and Reborn refills both after drawing gold or normal.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/ResourceMetaModel.h"
#include "engine/core/Random.h"
#include "world/resource/ResourceModel.h"

namespace {

// One hit and what must hold after it: goods dropped, HP left and stock left.
struct Step {
  float damage;
  int drop;
  float hp;
  int stock;
};

// The steps run in order on one node, so each row builds on the state left by the row before.
struct Case {
  const char* name;
  float maxHP;
  int total;
  std::vector<Step> steps;
};

// A normal (not gold) node of the given HP and stock.
ResourceModel Node(const ResourceMetaModel& meta, engine::Random& random) {
  ResourceModel model(meta, "Tree_test", random);
  // Undoes a gold draw by the constructor, then sets HP and stock to the normal values, so the
  // seed cannot change the table's results.
  model.IsGold = false;
  model.CurrentHP = meta.MaxHP;
  model.CurrentGoodsNum = meta.TotalGoodsNum;
  return model;
}

TEST(ResourceModel, EachHitReleasesWhatItsShareOfLostHPAddsToTheTotal) {
  const std::vector<Case> cases = {
      {"steady", 10, 8, {{3, 2, 7, 6}, {3, 3, 4, 3}, {3, 2, 1, 1}, {3, 1, 0, 0}}},
      // An emptied stock fells the node with HP left.
      {"small stock", 10, 1, {{3, 0, 7, 1}, {3, 1, 0, 0}}},
      // Only the product is rounded, halves to even: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, 3.5 -> 4.
      {"halves to even", 16, 4, {{2, 0, 14, 4}, {4, 2, 10, 2}, {4, 0, 6, 2}, {4, 2, 0, 0}}},
      {"a blow beyond the HP", 10, 8, {{25, 8, 0, 0}}},
  };
  engine::Random random(1);
  for (const Case& c : cases) {
    ResourceMetaModel meta;
    meta.MaxHP = c.maxHP;
    meta.TotalGoodsNum = c.total;
    ResourceModel model = Node(meta, random);
    for (size_t i = 0; i < c.steps.size(); ++i) {
      const Step& step = c.steps[i];
      EXPECT_EQ(model.TakeDamage(step.damage), step.drop) << c.name << " hit " << i;
      EXPECT_FLOAT_EQ(model.CurrentHP, step.hp) << c.name << " hit " << i;
      EXPECT_EQ(model.CurrentGoodsNum, step.stock) << c.name << " hit " << i;
    }
  }
}

TEST(ResourceModel, GrowsBackFullAndGoldAboutOneTimeInSixtySeven) {
  ResourceMetaModel meta;
  meta.MaxHP = 12;
  meta.GoodsType = GoodsType::Wood;
  meta.TotalGoodsNum = 8;
  meta.UpgradedGoodsType = GoodsType::GoldWood;
  meta.UpgradedTotalGoodsNum = 40;
  engine::Random random(7);
  ResourceModel model(meta, "Tree_test", random);
  int gold = 0;
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i) {
    // 100 is far beyond the 12 HP, so the node is felled before each Reborn.
    model.TakeDamage(100);
    model.Reborn(random);
    EXPECT_FLOAT_EQ(model.CurrentHP, 12);
    // Stock and goods type must switch together, also when a gold node comes back normal.
    EXPECT_EQ(model.CurrentGoodsNum, model.IsGold ? 40 : 8);
    EXPECT_EQ(model.GoodsType(), model.IsGold ? GoodsType::GoldWood : GoodsType::Wood);
    gold += model.IsGold ? 1 : 0;
  }
  // Expects 300 gold in 20000 draws and accepts 220 to 380, more than four standard deviations
  // either way.
  EXPECT_NEAR(gold, kDraws * 0.015, kDraws * 0.004);
}

}  // namespace
