#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentError.h"
#include "shell/data/TerrainSo.h"
#include "world/island/IslandData.h"
#include "world/island/IslandLayout.h"
#include "world/island/IslandShape.h"
#include "world/terrain/GroundCellManager.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// The second area, as the game's area test draws it: everything else is the home area.
bool InSecondArea(Vec2 p) {
  const Vec2 quad[] = {{251, 57.6f}, {60.7f, 57.6f}, {-125.4f, 114.4f}, {119, 448}};
  bool inside = false;
  for (size_t i = 0, j = 3; i < 4; j = i++)
    if ((quad[i].y > p.y) != (quad[j].y > p.y) &&
        p.x < (quad[j].x - quad[i].x) * (p.y - quad[i].y) / (quad[j].y - quad[i].y) + quad[i].x)
      inside = !inside;
  return inside;
}

bool IsSlot(DynamicLoadingType kind) {
  return kind == DynamicLoadingType::Tomb || kind == DynamicLoadingType::Mimic ||
         kind == DynamicLoadingType::Relic;
}

class IslandLayoutTest : public ::testing::Test {
 protected:
  // A slot's own look, streamed at its site with it.
  bool IsSiteScenery(const IslandPlacement& p) const {
    for (const auto& [meta, scenery] : layout_.Data().slotScenery)
      if (scenery == p.metaId) return true;
    return false;
  }
  engine::Context context_{{}, {}};
  const IslandLayout& layout_ = IslandLayout::Instance();
};

// Places the rules of the game name by their position; the land is shaped round them.
TEST_F(IslandLayoutTest, TheGamesFixedPlacesAreSitesWhereTheGameExpectsThem) {
  struct Fixed {
    const char* name;
    Vec3 at;
    int area;
  };
  const Fixed fixed[] = {
      {"PlayerStart", {0, 0, -8}, 0},
      {"PlayerRevive", {0, 0, -4.5f}, 0},
      {"WoodGuide", {0, 0, 8}, 0},
      {"EarlyAccessStart", {-45, 11.64f, 155.3f}, 1},
      {"specific_position_1", {-30, 11.4f, 138.3f}, 1},
      {"specific_position_2", {28.6f, 8, 117.2f}, 1},
      {"OpenCamp_0_0", {0.2f, 0, 35.6f}, 0},
      {"OpenCamp_0_1", {44.6f, 0, 34}, 0},
      {"OpenCamp_0_2", {35, 0, -35.8f}, 0},
      {"OpenCamp_0_3", {-25.4f, 0, -46.6f}, 0},
      {"OpenCamp_0_4", {-32, 0, 36.2f}, 0},
      {"OpenCamp_1_5", {51.8f, 8, 106.2f}, 1},
      {"OpenCamp_1_6", {123, 8, 70.2f}, 1},
      {"OpenCamp_1_7", {119, 8, 106}, 1},
      {"OpenCamp_1_8", {20.98f, 9, 141.41f}, 1},
      {"OpenCamp_1_9", {125.4f, 8, 163}, 1},
      {"Camp_1_1", {79, 8, 60.9f}, 1},
      {"Camp_1_2", {-28.84f, 11.1f, 135.6f}, 1},
      {"Camp_1_3", {87.68f, 8.4f, 204.15f}, 1},
      {"CoinMonsterCave_1", {24.2f, 0, -6}, 0},
      {"CoinMonsterCave_2", {3.1f, 0, -52.4f}, 0},
      {"CoinMonsterCave_3", {56.1f, 8, 90.4f}, 1},
      {"CoinMonsterCave_4", {99.5f, 8, 123.2f}, 1},
      {"CoinMonsterCave_5", {121, 8, 168.5f}, 1},
      {"CoinMonsterCave_6", {-7.93f, 0, 34.93f}, 0},
      {"CoinMonsterCave_7", {64.4f, 0, 19.6f}, 0},
      {"CoinMonsterCave_8", {23.7f, 8, 126.7f}, 1},
      {"CoinMonsterCave_9", {30.9f, 3, 51.9f}, 0},
  };
  for (const Fixed& f : fixed) {
    SCOPED_TRACE(f.name);
    const IslandSite& site = layout_.Site(f.name);
    EXPECT_LT(glm::distance(site.position, f.at), 0.01f);
    EXPECT_EQ(InSecondArea({f.at.x, f.at.z}), f.area == 1);
  }
  EXPECT_FALSE(
      InSecondArea({layout_.Site("WarpPortal_0").position.x, layout_.Site("WarpPortal_0").position.z}));
  EXPECT_TRUE(
      InSecondArea({layout_.Site("WarpPortal_1").position.x, layout_.Site("WarpPortal_1").position.z}));
  EXPECT_THROW(layout_.Site("NoSuchPlace"), std::out_of_range);
  // The fog tour's two fly-over patches look at ground of their height.
  for (const Vec3 spot : {Vec3(95.1f, 8, 185), Vec3(33, 0, -14)})
    EXPECT_NEAR(layout_.GroundHeight(spot.x, spot.z).value_or(-99), spot.y, 0.01f)
        << spot.x << ", " << spot.z;
}

// Guidance sends a fresh player to trees and stones an axe of level 0 can take, within reach of
// home and the wood guide; later nodes need better axes.
TEST_F(IslandLayoutTest, FirstLevelTreesAndStonesGrowNearHomeAndHarderOnesFurtherOut) {
  struct Near {
    const char* metaId;
    Vec2 from;
  };
  for (const Near& n :
       {Near{"Tree_1", {0, -8}}, Near{"Stone_1", {0, -8}}, Near{"Tree_1", {0, 8}}, Near{"Stone_1", {0, 8}}}) {
    int close = 0;
    for (const IslandPlacement& p : layout_.Placements())
      close += p.metaId == n.metaId && p.kind == DynamicLoadingType::Resource &&
               glm::distance(Vec2(p.position.x, p.position.z), n.from) < 20;
    EXPECT_GE(close, 3) << n.metaId << " near " << n.from.x << ", " << n.from.y;
  }
  std::set<std::string> kinds;
  for (const IslandPlacement& p : layout_.Placements()) {
    if (p.kind != DynamicLoadingType::Resource) continue;
    kinds.insert(p.metaId);
    // Nodes beyond the first level stand away from home, where a better axe is needed anyway.
    if (p.metaId.back() != '1') {
      EXPECT_GT(glm::length(Vec2(p.position.x, p.position.z)), 25.f) << p.metaId;
    }
  }
  EXPECT_EQ(kinds, (std::set<std::string>{"Stone_1", "Stone_2", "Stone_3", "Tree_1", "Tree_2", "Tree_3"}));
}

// Saves key per-object state by instance id, so each id is unique over the island and comes out
// the same at every launch.
TEST_F(IslandLayoutTest, EveryPlacementGetsItsCellAndAnIdUniqueOverTheIslandAndStable) {
  const auto file = [&] {
    TerrainSo terrain;
    std::vector<std::string> ids;
    for (const IslandPlacement& p : layout_.Placements())
      ids.push_back(terrain.AddPlacement(p.metaId, p.kind, p.position, p.rotation));
    return std::pair(std::move(terrain), std::move(ids));
  };
  const auto [terrain, ids] = file();
  EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size());
  EXPECT_EQ(file().second, ids);
  size_t filed = 0;
  for (const auto& [x, column] : terrain.GridRelatedLocationModelDict)
    for (const auto& [z, cell] : column)
      for (const auto& [id, entry] : cell.DynamicBuildInfoModelDict) {
        ++filed;
        const Index2 index = GroundCellManager::PosToIndex(entry.LocationInfo.Position);
        EXPECT_TRUE(index.X == x && index.Y == z) << id;
      }
  EXPECT_EQ(filed, ids.size());
}

TEST_F(IslandLayoutTest, SlotSitesStreamAfterTheScatterOnePlacementEach) {
  std::map<DynamicLoadingType, int> slots;
  std::map<std::string, int> relicSets;
  bool slotSeen = false;
  for (const IslandPlacement& p : layout_.Placements()) {
    const bool slot = IsSlot(p.kind) || IsSiteScenery(p);
    EXPECT_TRUE(slot || !slotSeen) << p.metaId << " after a slot";
    slotSeen = slotSeen || slot;
    if (!slot) continue;
    ++slots[p.kind];
    if (p.kind == DynamicLoadingType::Relic) ++relicSets[p.metaId.substr(0, p.metaId.size() - 1)];
    EXPECT_NEAR(p.position.y, layout_.GroundHeight(p.position.x, p.position.z).value_or(-99), 1e-4f);
  }
  EXPECT_EQ(slots[DynamicLoadingType::Tomb], 4);
  EXPECT_EQ(slots[DynamicLoadingType::Mimic], 4);
  // The three sculptures' debris: 3, 4 and 5 pieces, one dig each.
  EXPECT_EQ(relicSets, (std::map<std::string, int>{{"Relic_41", 3}, {"Relic_42", 4}, {"Relic_43", 5}}));
}

TEST_F(IslandLayoutTest, EverySiteStandsOnWalkableGroundAboveTheSky) {
  ASSERT_GT(layout_.Sites().size(), 60u);
  for (const IslandSite& site : layout_.Sites()) {
    SCOPED_TRACE(site.name);
    if (!site.quad.empty()) {
      // A crossing: ground at both ends, none in the middle until it is built.
      const Vec3 from = (site.quad[0] + site.quad[3]) * 0.5f, to = (site.quad[1] + site.quad[2]) * 0.5f;
      const Vec3 step = glm::normalize(to - from) * 0.5f, a = from - step, b = to + step;
      EXPECT_TRUE(layout_.GroundHeight(a.x, a.z).has_value());
      EXPECT_TRUE(layout_.GroundHeight(b.x, b.z).has_value());
      EXPECT_FALSE(layout_.GroundHeight(site.position.x, site.position.z).has_value());
      continue;
    }
    const auto ground = layout_.GroundHeight(site.position.x, site.position.z);
    ASSERT_TRUE(ground.has_value());
    EXPECT_GT(*ground, -10);
    EXPECT_NEAR(site.position.y, *ground, 0.5f);
    // Fights that fill a circle need all of it to stand on, at one level.
    const bool arena =
        site.name.starts_with("Tower_") || site.name.starts_with("Arena_") || site.name == "EndlessTrial";
    for (int k = 0; arena && k < 24; ++k) {
      const float angle = static_cast<float>(k) * 15.f;
      const Vec2 p = Vec2(site.position.x, site.position.z) +
                     site.radius * Vec2(std::sin(glm::radians(angle)), std::cos(glm::radians(angle)));
      const auto rim = layout_.GroundHeight(p.x, p.y);
      ASSERT_TRUE(rim.has_value()) << "at " << angle << " degrees";
      EXPECT_NEAR(*rim, site.position.y, 0.5f);
    }
  }
}

TEST_F(IslandLayoutTest, TheWoodPickupsLieOnFreeFlatGround) {
  const Vec2 pickups[] = {{-9.8f, 7.8f}, {-7.2f, 5.2f}, {-6.8f, 8.2f}, {-2, 4.2f}, {-0.4f, 9.8f},
                          {1.6f, 4.4f},  {3, 8.8f},     {-2.6f, 7.2f}, {4.4f, 6}};
  for (Vec2 p : pickups) {
    EXPECT_EQ(layout_.GroundHeight(p.x, p.y), 0.f);
    for (const IslandPlacement& placement : layout_.Placements())
      EXPECT_GT(glm::distance(Vec2(placement.position.x, placement.position.z), p), 1.f) << placement.metaId;
  }
  // Nothing stands on the ground around the start either.
  for (const IslandPlacement& placement : layout_.Placements())
    EXPECT_FALSE(std::abs(placement.position.x) <= 4.5f && placement.position.z >= -16.5f &&
                 placement.position.z <= -3.5f)
        << placement.metaId << " at " << placement.position.x << ", " << placement.position.z;
}

// Stepping onto a dig kneels the hero: none lies where he walks on his way, on a path, a ramp or
// the run-up to its foot and head.
TEST_F(IslandLayoutTest, DigsLieOffThePathsAndTheRampsAndTheirRunUps) {
  constexpr float kRunUp = 4;
  const auto distanceToSegment = [](Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float t = glm::dot(ab, ab) > 0 ? std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.f, 1.f) : 0;
    return glm::distance(p, a + t * ab);
  };
  int digs = 0;
  for (const IslandSite& site : layout_.Sites()) {
    if (!site.name.starts_with("Relic_")) continue;
    ++digs;
    SCOPED_TRACE(site.name);
    const Vec2 at(site.position.x, site.position.z);
    for (const IslandData::Ramp& ramp : layout_.Data().ramps) {
      const Vec2 along = glm::normalize(ramp.high - ramp.low) * kRunUp;
      EXPECT_GT(distanceToSegment(at, ramp.low - along, ramp.high + along), ramp.width / 2 + site.radius)
          << ramp.name;
    }
    for (const IslandData::Path& path : layout_.Data().paths)
      for (size_t i = 1; i < path.points.size(); ++i)
        EXPECT_GT(distanceToSegment(at, path.points[i - 1], path.points[i]), path.width / 2 + site.radius);
  }
  EXPECT_EQ(digs, 12);
}

TEST_F(IslandLayoutTest, TheScatterIsFixedBySeedStandsOnTheGroundAndNamesRealTemplates) {
  const auto& placements = layout_.Placements();
  ASSERT_GT(placements.size(), 500u);
  for (const IslandPlacement& p : placements) {
    EXPECT_NEAR(p.position.y, layout_.GroundHeight(p.position.x, p.position.z).value_or(-99), 1e-4f);
    if (IsSlot(p.kind) || IsSiteScenery(p)) continue;
    // Only grass, flowers and small stones grow on open fields, and never at their centre.
    for (const IslandData::Site& site : layout_.Data().sites) {
      const bool field = site.field && p.kind == DynamicLoadingType::Decoration;
      EXPECT_GE(glm::distance(Vec2(p.position.x, p.position.z), site.position),
                field ? std::min(site.radius, 2.5f) : site.radius)
          << p.metaId << " on " << site.name;
    }
  }
  std::set<std::string> metaIds;
  for (const IslandPlacement& p : placements)
    if (!IsSlot(p.kind)) metaIds.insert(p.metaId);
  for (const std::string& id : metaIds) EXPECT_TRUE(context_.GetAssets().Exists("templates/" + id)) << id;

  IslandData same = IslandData::Load(context_.GetAssets());
  const IslandLayout again(same);
  ASSERT_EQ(again.Placements().size(), placements.size());
  for (size_t i = 0; i < placements.size(); ++i) {
    EXPECT_EQ(again.Placements()[i].metaId, placements[i].metaId);
    EXPECT_EQ(again.Placements()[i].position, placements[i].position);
    EXPECT_EQ(again.Placements()[i].rotation, placements[i].rotation);
  }
  same.seed += 1;
  const IslandLayout other(std::move(same));
  size_t moved = 0;
  for (size_t i = 0; i < std::min(other.Placements().size(), placements.size()); ++i)
    moved += other.Placements()[i].position != placements[i].position;
  EXPECT_GT(moved, placements.size() / 2);
}

// A scattered thing stands on level ground all round its footprint: none hangs over a rim, leans on
// the foot of a cliff or straddles a ramp's side, where part of it would float or sink.
TEST_F(IslandLayoutTest, EveryScatteredThingHasLevelGroundUnderItsWholeFootprint) {
  std::map<std::string, float> footprints;
  for (const IslandData::ScatterRule& rule : layout_.Data().scatter)
    footprints[rule.metaId] = std::max(footprints[rule.metaId], rule.footprint);
  int checked = 0;
  for (const IslandPlacement& p : layout_.Placements()) {
    if (IsSlot(p.kind) || IsSiteScenery(p)) continue;
    const float reach = footprints.at(p.metaId);
    ++checked;
    for (int k = 0; k < 12; ++k) {
      const float angle = glm::radians(static_cast<float>(k) * 30.f);
      const Vec2 at = Vec2(p.position.x, p.position.z) + reach * Vec2(std::sin(angle), std::cos(angle));
      // The plateau's gentle fall is allowed for; a step of a cliff or a ramp's side is not.
      EXPECT_NEAR(layout_.GroundHeight(at.x, at.y).value_or(-99), p.position.y, 0.1f + 0.1f * reach)
          << p.metaId << " at " << p.position.x << ", " << p.position.z;
    }
  }
  EXPECT_GT(checked, 500);
}

// What stands in the village (a house, a cart, a sculpture, a tomb) keeps clear of the sand paths,
// so no one walking a path runs into it.
TEST_F(IslandLayoutTest, NothingThatStandsInTheVillageBlocksAPath) {
  constexpr float kClear = 1.5f;
  const char* const standing[] = {"Statue",    "WorkerHouse", "WarriorHouse", "HunterHouse",  "WareHouse_",
                                  "Shop",      "MountFence",  "WoodFactory",  "StoneFactory", "Sculpture",
                                  "DonkeyCar", "Totem",       "Tomb_",        "Mimic_"};
  int checked = 0;
  for (const IslandData::Site& site : layout_.Data().sites) {
    if (std::none_of(std::begin(standing), std::end(standing),
                     [&](const char* name) { return site.name.find(name) != std::string::npos; }))
      continue;
    ++checked;
    EXPECT_GT(layout_.Shape().PathField(site.position), kClear) << site.name;
  }
  EXPECT_EQ(checked, 28);
}

TEST(IslandData, ABadFileSaysWhereAndWhy) {
  engine::Context context({}, {});
  engine::Assets& assets = context.GetAssets();
  struct Case {
    const char* pointer;
    engine::Json value;
    const char* file;
    const char* where;
  };
  const Case cases[] = {
      {"/regions/0/outline", engine::Json::array({{0, 0}, {1, 1}}), "shape.json", "/regions/0/outline"},
      {"/regions/1/height", "high", "shape.json", "/regions/1/height"},
      {"/cliff/2/bottom", -5, "shape.json", "/cliff/2"},
      {"/sites/1/name", "PlayerStart", "sites.json", "/sites/1/name"},
      {"/rules/2/regions", engine::Json::array({"Atlantis"}), "scatter.json", "/rules/2/regions"},
      {"/rules/0/kind", "Shrubbery", "scatter.json", "/rules/0/kind"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pointer);
    engine::Json shape = assets.Load("island/shape"), sites = assets.Load("island/sites"),
                 scatter = assets.Load("island/scatter");
    engine::Json& target = std::string(c.file) == "shape.json"   ? shape
                           : std::string(c.file) == "sites.json" ? sites
                                                                 : scatter;
    target[engine::Json::json_pointer(c.pointer)] = c.value;
    try {
      IslandData::Parse(shape, sites, scatter);
      ADD_FAILURE() << "accepted";
    } catch (const engine::ContentError& error) {
      EXPECT_NE(std::string(error.what()).find(c.file), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find(c.where), std::string::npos) << error.what();
    }
  }
}

}  // namespace
