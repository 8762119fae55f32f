/*
 * Checks how placements are filed into square ground cells and streamed in and out as the player
 * moves. Placements go into the terrain data first, the grid is then woken on that data, and each
 * grid update decides which cells are in view. A cell that enters or leaves passes its placements
 * through the terrain manager to the manager registered for their kind. Here that is a recorder,
 * so the tests can compare the exact calls and their order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/BuildingInfoModel.h"
#include "engine/Context.h"
#include "shell/data/TerrainSo.h"
#include "support/NineBySixteen.h"
#include "world/terrain/GroundCell.h"
#include "world/terrain/GroundCellManager.h"
#include "world/terrain/IDynamicLoading.h"
#include "world/terrain/TerrainManager.h"

namespace {

using engine::Vec3;
const engine::Quat kNoTurn(1, 0, 0, 0);

// Notes every call in order, as "+id" and "-id".
class Recorder : public IDynamicLoading {
 public:
  void OnEnterView(const BuildingInfoModel& info) override { calls.push_back("+" + info.MetaID); }
  void OnExitView(const BuildingInfoModel& info) override { calls.push_back("-" + info.MetaID); }
  std::vector<std::string> calls;
};

class GroundStreaming : public ::testing::Test {
 protected:
  // Placements have to be added before this runs, as the grid is woken on the data. The recorder
  // is registered before the grid wakes, so no cell can stream before its receiver is known.
  void Start() {
    terrain.Awake();
    terrain.Register(DynamicLoadingType::Resource, recorder);
    grid.Awake(data, terrain);
  }
  void Place(const std::string& meta, Vec3 at, DynamicLoadingType type = DynamicLoadingType::Resource) {
    data.AddPlacement(meta, type, at, kNoTurn);
  }
  // One frame of the game: the grid moves first, then the enter tasks run on.
  void Frame(Vec3 player) {
    grid.Update(player, std::nullopt);
    ctx.Frame(1 / 60.f);
  }
  int Count(const std::string& call) const {
    return static_cast<int>(std::count(recorder.calls.begin(), recorder.calls.end(), call));
  }

  // Declared first, so the engine context exists before the terrain objects are built and outlives
  // them.
  engine::Context ctx{{}, testing_support::NineBySixteen()};
  TerrainSo data;
  TerrainManager terrain;
  GroundCellManager grid;
  Recorder recorder;
};

TEST_F(GroundStreaming, PositionsFileIntoCellsWithTiesToTheEvenNeighbour) {
  struct Tie {
    float x;
    int column;
  };
  // An index is the coordinate divided by 15 and rounded, halves going to the even side: 7.5 is
  // 0.5 cells and gives 0, 22.5 is 1.5 and gives 2, 37.5 is 2.5 and gives 2 as well.
  for (const Tie& t :
       {Tie{7.4f, 0}, Tie{7.5f, 0}, Tie{22.5f, 2}, Tie{-7.5f, 0}, Tie{-7.6f, -1}, Tie{37.5f, 2}})
    EXPECT_EQ(GroundCellManager::PosToIndex({t.x, 0, t.x}), (Index2{t.column, t.column})) << t.x;
  EXPECT_EQ(GroundCellManager::IndexToPos({2, -3}), Vec3(30, 0, -45));

  // Column 7.5 / 15 = 0.5 ties to 0, and row 22.4 / 15 = 1.49 rounds to 1, hence cell (0, 1). Two
  // equal placements must still get different ids, or the second would replace the first in the
  // dictionary.
  const std::string first =
      data.AddPlacement("Tree_1", DynamicLoadingType::Resource, {7.5f, 0, 22.4f}, kNoTurn);
  const std::string second =
      data.AddPlacement("Tree_1", DynamicLoadingType::Resource, {7.5f, 0, 22.4f}, kNoTurn);
  EXPECT_NE(first, second);
  ASSERT_NE(data.GetLocationMetaModel(0, 1), nullptr);
  EXPECT_EQ(data.GetLocationMetaModel(0, 1)->DynamicBuildInfoModelDict.Size(), 2u);
  EXPECT_EQ(data.GetLocationMetaModel(0, 1)->GroundIndex, (Index2{0, 1}));
  // The same spot gives the same id in another run, so saved state finds its object again.
  TerrainSo again;
  EXPECT_EQ(again.AddPlacement("Tree_1", DynamicLoadingType::Resource, {7.5f, 0, 22.4f}, kNoTurn), first);
  EXPECT_EQ(data.GetLocationMetaModel(0, 1)->DynamicBuildInfoModelDict.Find(second)->MetaID, "Tree_1");
}

TEST_F(GroundStreaming, ThePlayersViewCoversItsBoundsAndNoMore) {
  // At (0, 0, 0) on a 9:16 screen: columns -1 to 1 and rows -1 to 4.
  for (int x = -2; x <= 2; ++x)
    for (int y = -2; y <= 5; ++y) Place(std::to_string(x) + "," + std::to_string(y), {15.f * x, 0, 15.f * y});
  Start();
  Frame({0, 0, 0});
  // Three columns by six rows make 18 of the 40 cells placed.
  EXPECT_EQ(grid.InViewCount(), 18u);
  for (int x = -2; x <= 2; ++x)
    for (int y = -2; y <= 5; ++y) {
      const bool inView = x >= -1 && x <= 1 && y >= -1 && y <= 4;
      EXPECT_EQ(grid.Cell({x, y})->IsInView(), inView) << x << "," << y;
    }
  EXPECT_EQ(Count("+2,0"), 0);
  EXPECT_EQ(Count("+1,4"), 1);

  // Walking a column east sends column -1 out in that frame and brings column 2 in.
  Frame({15, 0, 0});
  // The first dash is the recorder's mark for leaving, the second the minus sign of column -1.
  EXPECT_EQ(Count("--1,0"), 1);
  EXPECT_EQ(Count("+2,0"), 1);
  EXPECT_EQ(grid.InViewCount(), 18u);
}

TEST_F(GroundStreaming, WhileTheRigShowsElsewhereCellsNearThePlayerStay) {
  Place("home", {0, 0, 0});
  Place("near", {15, 0, 0});
  Place("far", {300, 0, 300});
  Start();
  // The second argument is the spot being shown, and 300 / 15 puts it in cell (20, 20). Around the
  // player a reach of 5 m stays inside cell (0, 0), whose edge lies at 7.5 m.
  grid.Update({0, 0, 0}, Vec3(300, 0, 300));
  EXPECT_TRUE(grid.Cell({0, 0})->IsInView());
  EXPECT_FALSE(grid.Cell({1, 0})->IsInView()) << "5 m around the player reaches only its own cell";
  EXPECT_TRUE(grid.Cell({20, 20})->IsInView());
  grid.Update({0, 0, 0}, std::nullopt);
  EXPECT_FALSE(grid.Cell({20, 20})->IsInView());
  EXPECT_TRUE(grid.Cell({1, 0})->IsInView());
}

TEST_F(GroundStreaming, ACellPlacesThreeAFrameAndALeavingCellStopsAndWithdrawsAtOnce) {
  for (int i = 1; i <= 7; ++i) Place("o" + std::to_string(i), {0.5f * i, 0, 0});
  Start();
  GroundCell& cell = *grid.Cell({0, 0});
  // The first three are placed within this very call, the others by the task in later frames: 3,
  // 3, then 1.
  cell.IsInView(true);
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"+o1", "+o2", "+o3"}));
  ctx.Frame(1 / 60.f);
  EXPECT_EQ(recorder.calls.size(), 6u);
  ctx.Frame(1 / 60.f);
  EXPECT_EQ(recorder.calls.size(), 7u);
  EXPECT_EQ(recorder.calls.back(), "+o7");

  recorder.calls.clear();
  // Leaving withdraws all seven, even the four that the short second visit never placed. A
  // receiver must therefore accept an exit without a matching enter.
  cell.IsInView(false);
  cell.IsInView(true);
  cell.IsInView(false);
  ctx.Frame(1 / 60.f);
  ctx.Frame(1 / 60.f);
  cell.IsInView(true);
  for (int i = 0; i < 4; ++i) ctx.Frame(1 / 60.f);
  // Each withdrawal covers all seven; the interrupted tasks never place more; the last one
  // places each object exactly once.
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(Count("-o" + std::to_string(i)), 2) << i;
  for (int i = 4; i <= 7; ++i) EXPECT_EQ(Count("+o" + std::to_string(i)), 1) << i;
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(Count("+o" + std::to_string(i)), 2) << i;
}

TEST_F(GroundStreaming, AKindWithoutAManagerEndsTheCellsWalksThere) {
  Place("first", {0, 0, 0});
  // A kind newer than this build's managers.
  Place("unknown", {1, 0, 0}, static_cast<DynamicLoadingType>(7));
  Place("after", {2, 0, 0});
  Start();
  grid.Cell({0, 0})->IsInView(true);
  for (int i = 0; i < 3; ++i) ctx.Frame(1 / 60.f);
  grid.Cell({0, 0})->IsInView(false);
  // The walk stops at the unknown kind both on entering and on leaving, so "after" gets neither
  // call.
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"+first", "-first"}));
}

TEST_F(GroundStreaming, TerrainWithoutCellsStreamsNothingAndAreasStillAnswer) {
  Start();
  Frame({0, 0, 0});
  EXPECT_EQ(grid.InViewCount(), 0u);
  EXPECT_EQ(grid.Cell({0, 0}), nullptr);
  // The area comes from the position alone and needs no cell there.
  EXPECT_EQ(grid.PosToArea({100, 0, 200}), 1);
  EXPECT_EQ(grid.PosToArea({0, 0, 0}), 0);
  EXPECT_EQ(grid.PosToArea({100, 0, 57.6f}), 0);
}

}  // namespace
