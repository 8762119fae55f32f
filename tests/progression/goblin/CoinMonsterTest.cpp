#include <gtest/gtest.h>

#include <set>

#include "engine/Context.h"
#include "engine/time/Clock.h"
#include "progression/goblin/CoinMonster.h"
#include "progression/goblin/CoinMonsterManager.h"
#include "shell/GameCenter.h"
#include "support/PlayingGame.h"

namespace {

TEST(CoinMonsterPurse, HitsKnockOutTheirShareOfThirtyPercentOfThePurseAndAtLeastOneCoin) {
  struct Case {
    float damage, maxHp;
    int purse, coins;
  };
  const Case cases[] = {
      {10, 100, 100, 3},    // a tenth of its HP
      {0.5f, 100, 100, 1},  // a scratch still pays a coin
      {40, 200, 150, 9},    // a fifth of a bigger one
      {100, 100, 100, 30},  // the whole HP in one blow: 30 %, the purse comes on top
  };
  for (const Case& c : cases)
    EXPECT_EQ(CoinMonster::CoinsForHit(c.damage, c.maxHp, c.purse), c.coins) << c.damage << " of " << c.maxHp;
}

TEST(CoinMonsterPurse, GrowsWithEveryTenPlayerLevelsAndRoundsHalvesToEven) {
  EXPECT_EQ(CoinMonster::Purse(1, 0, 1), 30);
  EXPECT_EQ(CoinMonster::Purse(1, 49, 9), 79);
  EXPECT_EQ(CoinMonster::Purse(1, 49, 10), 158);
  EXPECT_EQ(CoinMonster::Purse(0.5f, 1, 1), 16);  // 15.5
  EXPECT_EQ(CoinMonster::Purse(0.5f, 3, 1), 16);  // 16.5
}

// The first tick, 10 s after the root wakes, rolls every cave, and every cave, lucky or not, rolls
// next two minutes later. Each chosen goblin waits hidden in its mound at its own cave.
TEST(CoinMonsterCaves, TheFirstTickRollsEveryCaveAndEachChosenGoblinWaitsInItsOwnMound) {
  PlayingGame playing;
  const CoinMonsterManager& goblins = GameCenter::Instance()->GetCoinMonsterManager();
  ASSERT_EQ(goblins.CaveDict().Size(), 9u);
  for (const auto& [id, cave] : goblins.CaveDict()) EXPECT_EQ(cave.refreshTime, 0) << id;
  playing.Seconds(8);
  const double tick = playing.game->Ctx().GetClock().Time();
  for (const auto& [id, cave] : goblins.CaveDict()) EXPECT_NEAR(cave.refreshTime, tick + 120, 1) << id;
  for (int roll = 0; roll < 10 && goblins.ActiveCoinMonster().empty(); ++roll) playing.Seconds(120);
  std::set<const CoinMonster*> out;
  for (const auto& [id, cave] : goblins.CaveDict()) {
    EXPECT_EQ(cave.monsterID.has_value(), cave.monster.Get() != nullptr) << id;
    if (const CoinMonster* goblin = cave.monster.Get()) {
      EXPECT_TRUE(out.insert(goblin).second) << "two caves share a goblin";
      EXPECT_EQ(goblin->ID, *cave.monsterID);
      EXPECT_FALSE(goblin->IsAlive()) << "hidden in its mound";
      EXPECT_NEAR(goblin->GetObject().Position().x, cave.pos.x, 0.05f);
      EXPECT_NEAR(goblin->GetObject().Position().z, cave.pos.z, 0.05f);
      EXPECT_NEAR(goblin->GetObject().Position().y, cave.pos.y, 0.3f) << id << " stands on the ground";
    }
  }
  ASSERT_FALSE(out.empty());
  EXPECT_EQ(goblins.ActiveCoinMonster().size(), out.size());
  // A goblin nobody comes near stays in its mound and keeps its cave busy.
  playing.Seconds(130);
  for (const CoinMonster* goblin : out) EXPECT_FALSE(goblin->HasComeOut());
  EXPECT_GE(goblins.ActiveCoinMonster().size(), out.size());
}

}  // namespace
