/*
 * Checks when an enemy area tells its listeners that the player has come or gone, and which ids
 * count as camps. UpdatePresence takes the camera's place, which decides the generation region,
 * and the player's, which decides the activity region. The tests feed it points by hand and step
 * no frames, so each event comes from one known call.
 */
#include "combat/enemy/EnemyArea.h"

#include <gtest/gtest.h>

#include "combat/EnemyFixture.h"

namespace {

using testing_support::Disc;
using testing_support::EnemyFixture;

class EnemyAreaPresence : public EnemyFixture {
 protected:
  EnemyAreaPresence() {
    // Along z the generation disc covers 10 to 30 and the activity disc 18 to 34, which leaves a
    // strip from 30 to 34 in the activity disc alone.
    auto& area = manager->AddEnemyArea(
        std::make_shared<EnemyArea>("Camp_9", std::make_shared<Disc>(engine::Vec3(0, 0, 20), 10.f),
                                    std::make_shared<Disc>(engine::Vec3(0, 0, 26), 8.f),
                                    std::vector<GameConstant::TerrainLocationInfo>{}));
    // Both regions write to one list, so the order between them is checked as well as the number
    // of reports.
    area.OnPlayerEnterGenArea.Subscribe(ctx.GetWorld().Create("Listener"),
                                        [this](bool in) { events.push_back(in ? "gen in" : "gen out"); });
    area.OnPlayerEnterActivityArea.Subscribe(
        ctx.GetWorld().Create("Listener"), [this](bool in) { events.push_back(in ? "act in" : "act out"); });
    this->area = &area;
  }
  EnemyArea* area = nullptr;
  std::vector<std::string> events;
};

TEST_F(EnemyAreaPresence, EachRegionReportsOncePerChangeGenerationFirst) {
  area->UpdatePresence({0, 0, 20}, {0, 0, -8});  // the camera over the area, the player outside
  EXPECT_TRUE(area->IsPlayerInGenArea());
  EXPECT_FALSE(area->IsPlayerInActivityArea());
  area->UpdatePresence({0, 0, 20}, {0, 0, 24});
  // From 24 to 25 the player stays inside, so this call adds no event.
  area->UpdatePresence({0, 0, 20}, {0, 0, 25});
  EXPECT_EQ(Player().CampID(), std::optional<std::string>("Camp_9"));
  // 15 is still in the generation disc but short of 18, where the activity disc begins.
  area->UpdatePresence({0, 0, 20}, {0, 0, 15});
  EXPECT_FALSE(Player().CampID());
  // Inside the activity region but outside the generation region counts as outside both.
  area->UpdatePresence({0, 0, -8}, {0, 0, 32});
  EXPECT_FALSE(area->IsPlayerInGenArea());
  EXPECT_FALSE(area->IsPlayerInActivityArea());
  EXPECT_EQ(events, (std::vector<std::string>{"gen in", "act in", "act out", "gen out"}));
}

TEST(EnemyAreaKinds, OnlyCampIdsAreCampAreas) {
  // "OpenCamp_1_6" has "Camp_" inside it, so looking for that text anywhere in the id would be
  // wrong. The regions may be null here because only the id is asked about.
  for (auto [id, camp] :
       {std::pair{"Camp_1", true}, {"OpenCamp_1_6", false}, {"Arena_2", false}, {"Tower_1", false}})
    EXPECT_EQ(EnemyArea(id, nullptr, nullptr, {}).IsCampArea(), camp) << id;
}

}  // namespace
