/*
 * Tests fog kept as a set of cells 4 units wide, with pooled puff objects drawn for the cells in
 * view. Load2 fills the set from the store, or from a new game's list if nothing readable is
 * stored; UpdateFog2 then shows puffs, clears cells near the player and returns puffs to the pool,
 * and Save writes the set back. A second Fog made in the same test reads the same store, which
 * stands for the next start of the game.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "engine/Context.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "platform/MemoryPreferenceStore.h"
#include "shell/data/FogSO.h"
#include "support/NineBySixteen.h"
#include "world/fog/Fog.h"

namespace {

using engine::Vec3;
using nlohmann::json;

// The store is declared before the context, which holds a pointer to it, so it is destroyed after
// it.
class FogTest : public ::testing::Test {
 protected:
  FogTest() {
    platform::Platform device;
    device.preferences = &store;
    ctx = std::make_unique<engine::Context>(device, testing_support::NineBySixteen());
  }

  // Every call makes a new object with its own cells and puffs; only the store is shared.
  Fog& MakeFog() {
    Fog& fog = ctx->GetWorld().Create("Fog").Add<Fog>();
    fog.singleFog = "FogPuff";
    return fog;
  }
  // Cells x0..x1 by y0..y1, as a new game's list.
  static FogSO Square(int x0, int x1, int y0, int y1) {
    // List entries are world positions, cell index times 4. Only the corner cell x0, y0 gets a
    // height of its own, 2.5.
    FogSO data;
    for (int x = x0; x <= x1; ++x)
      for (int y = y0; y <= y1; ++y) data.Fogs.push_back({4.f * x, 4.f * y});
    data.HeightDictNew[x0].Set(y0, 2.5f);
    return data;
  }
  json Saved() const { return json::parse(store.GetString(Fog::Keys::FOG_SAVED_KEY)); }
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60); ++i) ctx->Frame(1 / 60.f);
  }
  // Every puff under the fog object, shown or not.
  static size_t PuffObjects(const Fog& fog) { return fog.GetObject().Children().size(); }

  platform::MemoryPreferenceStore store;
  std::unique_ptr<engine::Context> ctx;
};

TEST_F(FogTest, ANewGameFogsItsListAndASaveWritesItBackColumnByColumn) {
  Fog& fog = MakeFog();
  FogSO data;
  data.Fogs = {{8, 4}, {0, 0}, {0, 4}, {8, 4}, {-4, 8}};
  fog.Load2(data);
  // Five entries make four cells, because (8, 4) is listed twice. It becomes cell (2, 1), and the
  // save orders cells by x, then z.
  EXPECT_EQ(fog.FogCount(), 4);
  EXPECT_TRUE(fog.IsFogged({2, 1}));
  EXPECT_FALSE(fog.IsFogged({1, 1}));
  fog.Save();
  EXPECT_EQ(Saved(), json::parse(R"([{"x":-4,"z":8},{"x":0,"z":0},{"x":0,"z":4},{"x":8,"z":4}])"));
  EXPECT_EQ(store.GetInt(Fog::Keys::INTERVAL_SAVED_KEY), 4);

  Fog& again = MakeFog();
  // The new game's list is empty here, so the four cells can only have come from the store.
  again.Load2(FogSO{});
  EXPECT_EQ(again.FogCount(), 4);
  EXPECT_TRUE(again.IsFogged({-1, 2}));
}

TEST_F(FogTest, ANewGamesFogLiesOverTheIslandOutsideItsClearingsAboveTheGround) {
  FogSO rules;
  rules.Layout.Min = {-8, -8};
  rules.Layout.Max = {8, 8};
  rules.Layout.Clearings = {XZCircular(Vec3(0), 1)};
  rules.Layout.AboveGround = 3;
  rules.Fogs = {{4, 4}};
  rules.HeightDictNew[1].Set(1, 9);
  const FogSO::GroundHeight ground = [](float x, float z) -> std::optional<float> {
    if (x > 4) return std::nullopt;
    return z > 0 ? 2.f : 0.f;
  };
  const FogSO data = rules.WithLayout(ground, {XZCircular(Vec3(-8, 0, -8), 1)});
  EXPECT_EQ(data.GetHeightFromIndex(1, 1), 9) << "a listed height stays";
  // Cell (-1, 1) lies at z = 4, where the ground is 2, and 3 above that is 5. Cell (1, -1) has
  // ground 0 and gets 3.
  EXPECT_EQ(data.GetHeightFromIndex(-1, 1), 5);
  EXPECT_EQ(data.GetHeightFromIndex(1, -1), 3);
  Fog& fog = MakeFog();
  fog.Load2(data);
  // From -8 to 8 in steps of 4 makes 5 by 5 cells. The column at x = 8 has no ground, leaving 4 *
  // 5 = 20, and the clearing and the site take one cell each.
  EXPECT_EQ(fog.FogCount(), 4 * 5 - 2) << "off the island, the clearing and the site are clear";
  EXPECT_FALSE(fog.IsFogged({2, 0}));
  EXPECT_FALSE(fog.IsFogged({0, 0}));
  EXPECT_FALSE(fog.IsFogged({-2, -2}));
  EXPECT_TRUE(fog.IsFogged({1, 1}));
}

TEST_F(FogTest, StoredFogReadsByItsIntervalAndAnythingUnreadableIsANewGame) {
  struct Case {
    const char* saved;
    int interval;
    std::set<std::pair<int, int>> cells;
  };
  const FogSO newGame = Square(5, 5, 5, 5);
  // An entry saved at interval 8 covers two cells each way, so one entry becomes four; an interval
  // of 0 is read as 4. An empty list is readable and means no fog, unlike broken text, which
  // brings back the new game's cell (5, 5).
  for (const Case& c : {Case{R"([{"x":10,"z":10}])", 8, {{2, 2}, {2, 3}, {3, 2}, {3, 3}}},
                        Case{R"([{"x":10,"z":10}])", 4, {{2, 2}}}, Case{R"([{"x":10,"z":10}])", 0, {{2, 2}}},
                        Case{"not json", 4, {{5, 5}}}, Case{R"([{"x":"a","z":1}])", 4, {{5, 5}}},
                        Case{R"({"x":1})", 4, {{5, 5}}}, Case{"", 4, {{5, 5}}}, Case{"[]", 4, {}}}) {
    store.SetString(Fog::Keys::FOG_SAVED_KEY, c.saved);
    store.SetInt(Fog::Keys::INTERVAL_SAVED_KEY, c.interval);
    Fog& fog = MakeFog();
    fog.Load2(newGame);
    std::set<std::pair<int, int>> fogged;
    for (int x = -2; x <= 8; ++x)
      for (int y = -2; y <= 8; ++y)
        if (fog.IsFogged({x, y})) fogged.emplace(x, y);
    EXPECT_EQ(fogged, c.cells) << c.saved << " " << c.interval;
    // The scan sees indices -2 to 8 only; the count shows that no cell lies beyond them.
    EXPECT_EQ(fog.FogCount(), static_cast<int>(c.cells.size()));
  }
}

TEST_F(FogTest, WithNoFogLeftSavingWritesAnEmptyListAndClearingDoesNothing) {
  // The stored empty list wins over the 16 cells offered below, so a cleared island stays clear.
  store.SetString(Fog::Keys::FOG_SAVED_KEY, "[]");
  Fog& fog = MakeFog();
  fog.Load2(Square(0, 3, 0, 3));
  fog.ClearAllFog();
  fog.UpdateFog2(Vec3(0), Vec3(0));
  fog.Save();
  EXPECT_EQ(Saved(), json::array());
  EXPECT_EQ(PuffObjects(fog), 0u);
}

TEST_F(FogTest, ASaveBeforeTheFogHasLoadedKeepsWhatIsStored) {
  store.SetString(Fog::Keys::FOG_SAVED_KEY, R"([{"x":4,"z":4}])");
  // Before loading, the set is empty, and writing it would wipe the stored progress.
  MakeFog().Save();
  EXPECT_EQ(Saved(), json::parse(R"([{"x":4,"z":4}])"));
}

TEST_F(FogTest, CellsAroundThePlayerClearForGoodOnceTheyHaveShownAPuff) {
  Fog& fog = MakeFog();
  fog.Load2(Square(-3, 10, -3, 20));
  const int start = fog.FogCount();
  // The player appears at (5.9, 0, 2.1): cell (1, 1), window columns 0-2 and rows -1 to 2.
  const Vec3 player(5.9f, 0, 2.1f);
  fog.UpdateFog2(player, player);
  // The 3 by 4 cells around the player had no puff yet when this first update ran, so they are not
  // cleared.
  EXPECT_EQ(fog.FogCount(), start) << "cells that never showed a puff stay fogged";
  for (int x = 0; x <= 2; ++x)
    for (int y = -1; y <= 2; ++y) EXPECT_TRUE(fog.IsFogged({x, y}));
  EXPECT_GT(fog.ShownCount(), 100u);
  EXPECT_LE(fog.ShownCount(), 10u * 19u);
  const engine::Object& corner = *fog.GetObject().Children().front();
  EXPECT_EQ(corner.Position(), Vec3(-12, 2.5f, -12)) << "the first puff is the corner cell's, at its height";

  // Step aside so the window's cells show puffs (clearing the new window's cells), then come
  // back: now they clear too.
  const Vec3 aside(17.9f, 0, 2.1f);
  fog.UpdateFog2(aside, aside);
  // Aside, the player is in cell (4, 1) and the window covers columns 3 to 5. Those 12 cells
  // showed puffs in the first update and clear now, while columns 0 to 2 get theirs.
  EXPECT_EQ(fog.FogCount(), start - 12);
  fog.UpdateFog2(player, player);
  EXPECT_EQ(fog.FogCount(), start - 24);
  for (int x = 0; x <= 5; ++x)
    for (int y = -1; y <= 2; ++y) EXPECT_FALSE(fog.IsFogged({x, y})) << x << "," << y;

  // Out of view, puffs go back to the pool at once; revealed puffs fade first.
  const Vec3 far(200, 0, 200);
  fog.UpdateFog2(far, far);
  EXPECT_EQ(fog.ShownCount(), 0u);
  // The wait lets the fades end, and the update after it comes before the pool is counted.
  Seconds(1.5f);
  fog.UpdateFog2(far, far);
  EXPECT_EQ(fog.PooledCount(), PuffObjects(fog));

  fog.Save();
  EXPECT_EQ(Saved().size(), static_cast<size_t>(start - 24));
}

TEST_F(FogTest, PatchesGiveBackTheirOwnPuffsOnceAndNoPuffIsPooledTwice) {
  Fog& fog = MakeFog();
  fog.Load2(FogSO{});
  fog.ShowTempFog({95.1f, 8, 185}, 30, 40, 0.5f);
  // A side gives one puff per 4 units plus one: 30 gives 8 and 40 gives 11, so 88.
  EXPECT_EQ(PuffObjects(fog), 88u);
  for (const engine::Object* puff : fog.GetObject().Children()) EXPECT_EQ(puff->Position().y, 8);
  Seconds(0.3f);
  fog.ShowTempFog({33, 0, -14}, 20, 30, 0.5f);
  // At 0.3 seconds the first patch still holds its puffs, so the second needs 6 * 8 = 48 new ones.
  EXPECT_EQ(PuffObjects(fog), 88u + 6 * 8);
  Seconds(2.5f);
  // An update without any position still collects the faded puffs.
  fog.UpdateFog2(std::nullopt, std::nullopt);
  EXPECT_EQ(fog.PooledCount(), PuffObjects(fog));
  // Taking from the pool again hands out each puff once.
  fog.ShowTempFog({0, 0, 0}, 28, 28, 0.5f);
  // The 8 * 8 = 64 puffs all come from the pool, so the total stays at 136. A puff pooled twice
  // would upset one of these counts.
  EXPECT_EQ(PuffObjects(fog), 136u);
  EXPECT_EQ(fog.PooledCount(), 136u - 64);
}

TEST_F(FogTest, ClearingAllFogFadesEveryPuffAndTheNextStartHasNone) {
  Fog& fog = MakeFog();
  fog.Load2(Square(-5, 5, -5, 5));
  // The player stands well below the fog's lowest row at z = -20, so puffs come into view without
  // any cell near the player being cleared.
  fog.UpdateFog2(Vec3(0, 0, -40), Vec3(0, 0, -40));
  ASSERT_GT(fog.ShownCount(), 0u);
  fog.ClearAllFog();
  EXPECT_EQ(fog.FogCount(), 0);
  // The counts drop to zero at once, though the puffs are still fading and reach the pool later.
  EXPECT_EQ(fog.ShownCount(), 0u);
  Seconds(1.5f);
  fog.UpdateFog2(Vec3(0), Vec3(0));
  EXPECT_EQ(fog.PooledCount(), PuffObjects(fog));
  fog.Save();
  EXPECT_EQ(Saved(), json::array());
  Fog& next = MakeFog();
  next.Load2(Square(-5, 5, -5, 5));
  // The list offers 121 cells, but the saved empty list decides.
  EXPECT_EQ(next.FogCount(), 0);
}

}  // namespace
