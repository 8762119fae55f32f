/*
 * Exercises PackageManager against an in-memory preference store: how gains and payments change
 * the counts, what is written on Save and what Awake accepts back. The fixture builds the context
 * first, then records each goods change in events through a subscription. Loading is tested with
 * further managers that share the fixture's store, so what they hold can come from nowhere but the
 * saved text.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/Context.h"
#include "platform/ManualClock.h"
#include "platform/MemoryPreferenceStore.h"
#include "shell/helper/GameHelper.h"
#include "shell/package/PackageManager.h"

namespace {

using G = GoodsType;
constexpr int kMax = std::numeric_limits<int>::max();
constexpr const char* kKey = "0123456789abcdef0123456789ABCDEF";

class PackageManagerTest : public ::testing::Test {
 protected:
  PackageManagerTest() {
    platform::Platform device;
    device.clock = &clock;
    device.preferences = &store;
    device.storageKey = kKey;
    ctx = std::make_unique<engine::Context>(device, engine::ContextOptions{});
    subscription = package.OnGoodsChanged.Subscribe(
        [this](GoodsType type, int count) { events.emplace_back(type, count); });
  }

  platform::ManualClock clock;
  platform::MemoryPreferenceStore store;
  std::unique_ptr<engine::Context> ctx;
  PackageManager package;
  std::vector<std::pair<GoodsType, int>> events;
  // Declared last and so released first, while the package it listens to and the events list it
  // fills are still there. In the same way the context goes before the clock and store it was
  // given.
  engine::Subscription subscription;
};

TEST_F(PackageManagerTest, GainsAndPaymentsChangeCountsAndSayWhatChanged) {
  package.AddGoods(G::GoldWood, 3);
  package.AddGoods(G::GoldStone, 2);
  package.AddGoods(G::Coin, 0);
  package.AddGoods(G::Coin, -5);
  // Gold variants are counted as the plain goods: 3 GoldWood arrive as 3 Wood, and nothing is kept
  // under GoldWood.
  EXPECT_EQ(package.CountForGoodsType(G::Wood), 3);
  EXPECT_EQ(package.CountForGoodsType(G::GoldWood), 0);
  EXPECT_EQ(package.GoodsDict(), (PackageManager::GoodsMap{{G::Wood, 3}, {G::Stone, 2}}));
  // Four gains give two events, because amounts of zero or less are ignored without notice.
  EXPECT_EQ(events, (decltype(events){{G::Wood, 3}, {G::Stone, 2}}));

  events.clear();
  // A payment is refused when it exceeds the stock, here 4 out of 3, and when it is zero or
  // negative. A refusal changes no count and sends no event.
  EXPECT_FALSE(package.ConsumeGoods(G::Wood, 4, "bridge"));
  EXPECT_FALSE(package.ConsumeGoods(G::Wood, -10, "bridge"));
  EXPECT_FALSE(package.ConsumeGoods(G::Coin, 0, "bridge"));
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(package.CountForGoodsType(G::Wood), 3);

  EXPECT_TRUE(package.ConsumeGoods(G::Wood, 1, "bridge"));
  EXPECT_TRUE(package.ConsumeGoods(G::Wood, 2, "bridge"));
  // Events carry the count that remains, not the amount paid: 3 - 1 = 2, then 2 - 2 = 0.
  EXPECT_EQ(events, (decltype(events){{G::Wood, 2}, {G::Wood, 0}}));
  // Goods that run out leave the map altogether, which also keeps them out of the saved JSON.
  EXPECT_FALSE(package.GoodsDict().count(G::Wood));

  package.AddGoods(G::Coin, kMax - 1);
  package.AddGoods(G::Coin, 5);
  // The sum would be four past the largest int, so the count stops at the maximum instead of
  // overflowing.
  EXPECT_EQ(package.CountForGoodsType(G::Coin), kMax);
}

TEST_F(PackageManagerTest, SavesTheStatedJsonEncryptedAndLoadsItBack) {
  package.AddGoods(G::Wood, 35);
  package.AddGoods(G::Coin, 120);
  package.AddGoods(G::MovementSpeedSculptureDebris5, 1);
  ASSERT_TRUE(package.Save());
  EXPECT_EQ(store.GetString("QK.VW.PM.SGK.sk"), "1");
  // Coin comes before Wood although Wood was gained first, so the text does not depend on the
  // order of the gains.
  EXPECT_EQ(GameHelper::Decrypt(store.GetString("QK.VW.PM.SGK"), kKey),
            R"({"Coin":120,"Wood":35,"MovementSpeedSculptureDebris5":1})");

  package.ConsumeGoods(G::Wood, 35);
  ASSERT_TRUE(package.Save());
  EXPECT_EQ(GameHelper::GetPlayerPrefForString("QK.VW.PM.SGK"),
            R"({"Coin":120,"MovementSpeedSculptureDebris5":1})");

  PackageManager loaded;
  loaded.Awake();
  EXPECT_EQ(loaded.GoodsDict(), package.GoodsDict());
}

// Entries are judged one by one. In the long case an unknown name, a negative, a text, a fraction
// and a zero are dropped, while Coin 5 and Rock 7 stay. GoldWood 3 joins Wood 2 to make 5, and
// numbers too large for an int are cut to its maximum. Text that does not parse as a JSON object
// gives an empty inventory.
TEST_F(PackageManagerTest, AStoredInventoryKeepsTheEntriesThatParse) {
  const struct {
    const char* stored;
    PackageManager::GoodsMap goods;
  } cases[] = {
      {"", {}},
      {"{}", {}},
      {"not json", {}},
      {"[1, 2]", {}},
      {R"({"Coin": 7)", {}},
      {R"({"Coin": 5, "Nope": 3, "Wood": -2, "Stone": "4", "Meat": 1.5, "Rock": 7, "Plank": 0})",
       {{G::Coin, 5}, {G::Rock, 7}}},
      {R"({"Wood": 2, "GoldWood": 3})", {{G::Wood, 5}}},
      {R"({"Coin": 99999999999, "Vial": 18446744073709551615})", {{G::Coin, kMax}, {G::Vial, kMax}}},
  };
  for (const auto& c : cases) {
    GameHelper::SetPlayerPrefForString(PackageManager::Keys::SAVED_GOODS_KEY, c.stored);
    PackageManager loaded;
    loaded.Awake();
    EXPECT_EQ(loaded.GoodsDict(), c.goods) << c.stored;
  }
  // The last case is removed first, so the slot then holds an integer where a text is expected.
  GameHelper::DeletePlayerPrefKey(PackageManager::Keys::SAVED_GOODS_KEY);
  store.SetInt(PackageManager::Keys::SAVED_GOODS_KEY, 12);
  PackageManager wronglyTyped;
  wronglyTyped.Awake();
  EXPECT_TRUE(wronglyTyped.GoodsDict().empty());
}

}  // namespace
